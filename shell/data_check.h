#pragma once
// Whether a folder holds a data set at all, asked before the window opens:
// a folder without one would otherwise give a stream of error boxes that
// name no file. A data set that is there but damaged still goes through
// start-up and its reports.
#include <filesystem>
#include <string>
#include <vector>

// What of the data set `folder` lacks, each with what it is; empty when the
// sheet table, the animation file and the pictures' folder are all there.
std::vector<std::string> missing_data(const std::filesystem::path& folder);

// The one message for a folder without its data set: the folder, what it
// lacks and how to make the stand-in set (with `tool`, the data tool's path,
// when it is known, else by its name).
std::string missing_data_message(const std::filesystem::path& folder, const std::vector<std::string>& missing,
                                 const std::filesystem::path& tool);
