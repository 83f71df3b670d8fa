#include "game/stickers/stickerDesigns.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> namesInTheList() {
    std::ifstream in(std::string(SUMSTARS_SOURCE_DIR) + "/assets/stickers.tsv");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line.substr(0, line.find('\t')));
    return out;
}

TEST(stickerDesigns, TheTableIsTheListInItsOrder) {
    const std::vector<std::string> list = namesInTheList();
    ASSERT_EQ(list.size(), 261u);
    ASSERT_EQ(stickerDesigns::count(), 261);
    for (int n = 0; n < stickerDesigns::count(); ++n) {
        EXPECT_EQ(stickerDesigns::name(n), list[static_cast<std::size_t>(n)]) << n;
        EXPECT_EQ(stickerDesigns::find(list[static_cast<std::size_t>(n)]), n);
    }
}

TEST(stickerDesigns, OnlyAKnownNameBecomesAnImage) {
    EXPECT_EQ(stickerDesigns::imageAsset("PuppyFace"), "StickerBookArt/PuppyFace.png");
    for (const char* name : {"", "puppyface", "PuppyFace(Clone)", "../ui/close", "PuppyFace/..",
                             "/etc/passwd", "PuppyFace\n"})
        EXPECT_EQ(stickerDesigns::imageAsset(name), "") << name;
    EXPECT_EQ(stickerDesigns::name(-1), "");
    EXPECT_EQ(stickerDesigns::name(261), "");
}

}  // namespace
