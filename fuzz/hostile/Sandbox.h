// The one folder that a conversion may touch.
#pragma once

#include "hostile/Choices.h"
#include "support/Files.h"

namespace fuzz {

/// Holds a folder of textures, the output folder, and beside them a file that no name may lead to.
class Sandbox {
public:
    Sandbox();

    std::filesystem::path TextureFolder() const { return root_.Path() / "library"; }
    /// Empties the folder.
    std::filesystem::path FreshOutputFolder() const;

    /// Opening a path that a design gives is the library's job, so every one lies in the texture folder.
    std::string AnyTexturePath(Choices& in) const;
    /// To be looked for in a material library, and to name a copy. It may try to lead anywhere.
    static std::string AnyTextureName(Choices& in);

    /// Whether a file has appeared beside the output folder, or the forbidden one was copied into it.
    bool IsBreached() const;

private:
    std::filesystem::path OutputFolder() const { return root_.Path() / "out"; }

    support::TempFolder root_;
};

} // namespace fuzz
