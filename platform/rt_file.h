#pragma once
// Files, by the numbers the game gives them (1..255). Names are relative to
// the working directory, with "/" separators.
//
// rt_open modes:
//   binary: bytes at a position, read and written; an empty file is created
//           when none exists (a file that may not be written opens for
//           reading only);
//   input:  sequential text input; the file is read whole at open, and a
//           byte 26 acts as its end;
//   output: text output; the file is created, or emptied when it exists.
//
// Errors (reported through rt_error at the caller's line; the operation then
// does nothing more):
//   52 the number is outside 1..255 or names no open file (so every
//      operation after a failed open reports 52); 53 no such file (input);
//   76 no such folder; 70 permission denied; 55 the number is already open;
//   54 the operation does not fit the file's mode; 62 input past the end;
//   6 a number field outside -32768..32767; 61 disk full and 57 any other
//   write failure; 75 any other failure to open (a folder, for example).
//
// Field rules of rt_file_input_string and rt_file_input_number: blanks
// (spaces and tabs) before a field are skipped. A field that begins with a
// double quote runs to the next double quote (commas and line ends inside
// belong to it) and whatever follows the closing quote up to the next comma
// or line end is dropped; any other field runs to the next comma, CR or LF,
// without its trailing blanks. A comma or a line end (CR, LF, CR LF or LF CR,
// each one line end) ends the field and is consumed, so an empty line is one
// empty field. The end of the file ends a field with what was read; when
// only blanks are left before a field begins, the read fails with error 62
// and the field is emptied (a number becomes 0).
//
// Game thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rt_error.h"

enum class RtOpenMode : std::int32_t { binary = 0, input = 1, output = 2 };

constexpr std::int32_t rt_file_first = 1;
constexpr std::int32_t rt_file_last = 255;

// True when the file opened (a failure is reported).
bool rt_open(std::string_view name, RtOpenMode mode, std::int32_t file, rt_where where = rt_where::current());

// Opens a new output file beside `target` for replacing it (written whole,
// then renamed over it): named rt_file_temp_name(target), which no other
// running process uses, and created only if no file holds the name
// (one left by an earlier process of the same number is removed first).
// Two games saving in one folder at once so never share a file. True when
// it opened; a failure is reported naming `target`.
bool rt_open_temp(std::string_view target, std::int32_t file, std::string& temp_name,
                  rt_where where = rt_where::current());
// The name rt_open_temp gives: target.<process number>.new.
std::string rt_file_temp_name(std::string_view target);
// Removes the files of rt_open_temp that processes no longer running left
// beside `target` (a process killed before its rename leaves its file):
// every target.<n>.new in the folder of `target`, n digits only, where no
// process n runs. The file of a running process (another game may be
// saving at this moment, even one of another user) and every other name
// are left alone; a file that cannot be removed stays, without a report.
void rt_file_remove_dead_temps(std::string_view target);

// Closes the file (a number that is not open is left alone). Output reaches
// the disk before it returns (flushed and synced). Returns false when the
// file was not open or some of its output could not be written.
bool rt_close(std::int32_t file, rt_where where = rt_where::current());
// Closes every open file, without reports.
void rt_close_all();

// Binary files: reads `size` bytes at the current position into `dest` and
// moves on by `size`; bytes past the end of the file read as zero. On an
// error `dest` is left unchanged.
void rt_file_get(std::int32_t file, void* dest, std::size_t size, rt_where where = rt_where::current());

// Input files: reads the next field (rules above). False when the read
// failed (the error is reported); on error 62 the field is emptied, on 52
// and 54 it is left unchanged.
bool rt_file_input_string(std::int32_t file, std::string& field, rt_where where = rt_where::current());
// The field as a number (rt_val's rules), rounded to the nearest integer
// with ties to even. On error 62 the value becomes 0; a value outside the
// 16-bit range reports error 6 and leaves `value` unchanged.
bool rt_file_input_number(std::int32_t file, std::int16_t& value, rt_where where = rt_where::current());

// Output files: writes the bytes of `text` unchanged, followed by CR LF when
// `line_end` is set (on every system).
void rt_file_print(std::int32_t file, std::string_view text, bool line_end,
                   rt_where where = rt_where::current());

// -1 when the path exists and is not a folder, else 0.
std::int32_t rt_file_exists(std::string_view name);

// Renames `from` to `to`, replacing `to` in one step (a reader sees the old
// file or the new one, never a mix), and flushes the folder of `to`, so a
// power cut after the return cannot undo the rename. False (and reported)
// on failure.
bool rt_file_rename(std::string_view from, std::string_view to, rt_where where = rt_where::current());
// Removes a file; false when it could not be removed (not reported).
bool rt_file_remove(std::string_view name);
