// Tells the user what a conversion left behind.
#pragma once

#include <filesystem>

/// Every file below the folder, with its size.
void PrintFiles(std::filesystem::path const& folder);

/// The manifest's messages and status. True only when there is a manifest, and it says "success".
bool PrintOutcome(std::filesystem::path const& manifestPath);
