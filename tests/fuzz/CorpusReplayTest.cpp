// Every input of the committed fuzz corpus, played through the same entry as
// the fuzzer's: the ordinary build (and the sanitizer build) keeps what the
// fuzzer once found and what its seeds reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus(const char* target) {
    std::vector<fs::path> files;
    const fs::path dir = fs::path(SUMSTARS_SOURCE_DIR) / "tests/fuzz/corpus" / target;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

class CorpusReplay : public testing::TestWithParam<fuzz::Target> {};

}  // namespace

namespace fuzz {
void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }
}  // namespace fuzz

TEST_P(CorpusReplay, EveryInputPlaysWithoutAFault) {
    const fuzz::Target& target = GetParam();
    const std::vector<fs::path> files = corpus(target.name);
    ASSERT_FALSE(files.empty()) << "no corpus for " << target.name;
    for (const fs::path& file : files) {
        std::ifstream f(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
        const fuzz::Fault fault =
            target.play(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        EXPECT_FALSE(fault) << file.filename() << ": " << fault.value_or("");
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay, testing::ValuesIn(fuzz::kTargets),
                         [](const testing::TestParamInfo<fuzz::Target>& info) {
                             return std::string(info.param.name);
                         });
