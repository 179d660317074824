#pragma once
// Inside the file service: the table of open files behind the numbers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rt_file.h"

struct OpenFile {
    bool open = false;
    RtOpenMode mode = RtOpenMode::binary;
    int fd = -1;                 // binary and output files
    std::int64_t position = 0;   // binary: the next byte read
    std::vector<char> text;      // input: the whole file
    std::size_t next = 0;        // input: the next byte read
    std::size_t end = 0;         // input: the logical end (first byte 26)
    bool write_failed = false;   // output: some bytes did not reach the file
    // The file open under this number, or else the one last asked for:
    // reports about the number name it.
    std::string name;
    bool open_failed = false;
};

// What a report about file number `file` names on stderr: its file, and
// why the number is not open when it is not.
std::string file_subject(std::int32_t file);
// The folder holding `name`: "." for a bare name.
std::string parent_folder(std::string_view name);
// A file name as reports show it.
std::string quoted_name(std::string_view name);

// The open file of a number in the given mode; reports 52 (no such open
// file) or 54 (another mode) at `where`, naming the file, and answers
// nullptr.
OpenFile* file_checked(std::int32_t file, RtOpenMode mode, rt_where where);

// The error number for a failed open or write (errno `err`).
int file_open_error(int err, std::string_view name, bool creating);
int file_write_error(int err);
