// What the guide says of each output, checked after the conversion.
#pragma once

#include "Reading.h"

#include <filesystem>

void CheckTable(std::filesystem::path const& folder, Expectations& expect);
void CheckShed(std::filesystem::path const& folder, Expectations& expect);
void CheckSheet(std::filesystem::path const& folder, Expectations& expect);

/// These convert designs of their own into sub-folders of `folder`.
void CheckCameras(std::filesystem::path const& folder, Expectations& expect);
void CheckTroubles(std::filesystem::path const& folder, Expectations& expect);
