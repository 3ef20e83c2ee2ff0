#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/picture.h"

namespace tk {

// Reads JPEG, BMP and the other formats of Qt's image reader. Pictures that declare more
// pixels than any screen shows are refused before they are decoded, so a hostile file cannot
// eat memory; so are JPEG and BMP files cut short, which a decoder would show padded with
// grey. A JPEG or BMP is kept as its file's bytes until first drawn, when those are fewer
// than its pixels'. A picture loaded ahead is taken by a later load of its file only while the
// file keeps the size and modification time it had when it was read.
class QtPictureLoader : public PictureLoader {
public:
    static constexpr long long kMaxPixels = 4096LL * 4096LL;
    // Larger pictures are decoded at a size no screen area exceeds.
    static constexpr int kMaxKeptWidth = 1600, kMaxKeptHeight = 1200;
    static constexpr long long kMaxKeptPixels = 1LL * kMaxKeptWidth * kMaxKeptHeight;
    // Pictures loaded ahead kept for a later load, the most recently asked for.
    static constexpr std::size_t kKeptAhead = 4;

    Picture load(const std::string& path) override;
    void loadAhead(const std::string& path, const DrawnAs& drawn, Worker& worker) override;

private:
    struct Ahead;
    std::optional<Picture> takeAhead(const std::string& path);
    std::vector<std::shared_ptr<Ahead>> ahead_;  // the most recently asked for last
};

}  // namespace tk
