#pragma once
#include "toolkit/picture.h"

namespace tk {

// Reads JPEG, BMP and the other formats of Qt's image reader. Pictures that declare more
// pixels than any screen shows are refused before they are decoded, so a hostile file cannot
// eat memory; so are JPEG and BMP files cut short, which a decoder would show padded with
// grey. A JPEG or BMP is kept as its file's bytes until first drawn, when those are fewer
// than its pixels'.
class QtPictureLoader : public PictureLoader {
public:
    static constexpr long long kMaxPixels = 4096LL * 4096LL;
    // Larger pictures are decoded at a size no screen area exceeds.
    static constexpr int kMaxKeptWidth = 1600, kMaxKeptHeight = 1200;
    static constexpr long long kMaxKeptPixels = 1LL * kMaxKeptWidth * kMaxKeptHeight;
    Picture load(const std::string& path) override;
};

}  // namespace tk
