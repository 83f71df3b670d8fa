#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "platform/sdl/DocumentsExporter.h"
#include "support/DriverProcess.h"

// The files of the grown-ups' corner on the desktop: the folder they go to, made when
// missing, names that could leave it refused, and a file replaced as one step.

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets an environment variable for one test and puts it back after.
struct Env {
    Env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~Env() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DocumentsExporter, WritesIntoItsFolderOnlyAndMakesTheFolder) {
    const fs::path dir = testing_support::tempPath("documents-exporter");
    const fs::path folder = dir / "Documents" / "new";
    engine::Log log;
    platform::DocumentsExporter exporter(folder.string(), log);
    const auto saved = exporter.save("days.csv", "\"a\",\"b\"\r\n");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (folder / "days.csv").string());
    EXPECT_EQ(read(folder / "days.csv"), "\"a\",\"b\"\r\n");
    // A second save replaces the file whole and leaves nothing beside it.
    ASSERT_TRUE(exporter.save("days.csv", "new"));
    EXPECT_EQ(read(folder / "days.csv"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    for (const char* name : {"../out.csv", "a/b.csv", ".hidden", "", "x\\y.csv", "a b.csv"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(exporter.save(name, "x"));
    }
    EXPECT_FALSE(fs::exists(folder.parent_path() / "out.csv"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A folder that cannot be made is said, not crashed on.
    std::ofstream(dir / "file") << "x";
    platform::DocumentsExporter blocked((dir / "file" / "sub").string(), log);
    EXPECT_FALSE(blocked.save("days.csv", "x"));
}

// Files saved together: a link planted where a file is first written is taken away, never
// written through, and where one file cannot be written (something that is no file stands
// where it would be written) neither file changes.
TEST(DocumentsExporter, FilesSavedTogetherAreAllSavedOrNoneAndNoPlantedLinkIsFollowed) {
    struct Case {
        const char* name;
        const char* linkAt;     // where a link to a file outside the folder is planted
        const char* blockedAt;  // where a folder stands
        bool saved;
    };
    const Case cases[] = {
        {"both saved", nullptr, nullptr, true},
        {"a link beside the days", ".days.csv.partial", nullptr, true},
        {"a link beside the mistakes", ".mistakes.csv.partial", nullptr, true},
        {"the days cannot be written", nullptr, ".days.csv.partial", false},
        {"the mistakes cannot be written", nullptr, ".mistakes.csv.partial", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = testing_support::tempPath("documents-together");
        const fs::path folder = dir / "Documents";
        fs::create_directories(folder);
        std::ofstream(dir / "outside.txt") << "keep me";
        std::ofstream(folder / "days.csv") << "old days";
        std::ofstream(folder / "mistakes.csv") << "old mistakes";
        if (c.linkAt) fs::create_symlink(dir / "outside.txt", folder / c.linkAt);
        if (c.blockedAt) fs::create_directories(folder / c.blockedAt / "inside");
        engine::Log log;
        platform::DocumentsExporter exporter(folder.string(), log);
        const auto saved = exporter.saveAll({{"days.csv", "new days"}, {"mistakes.csv", "new"}});
        EXPECT_EQ(saved.has_value(), c.saved);
        EXPECT_EQ(read(folder / "days.csv"), c.saved ? "new days" : "old days");
        EXPECT_EQ(read(folder / "mistakes.csv"), c.saved ? "new" : "old mistakes");
        EXPECT_EQ(read(dir / "outside.txt"), "keep me");
        EXPECT_TRUE(fs::is_regular_file(folder / "days.csv"));
        for (const char* partial : {".days.csv.partial", ".mistakes.csv.partial"}) {
            const bool blocked = c.blockedAt && std::string(partial) == c.blockedAt;
            EXPECT_EQ(fs::exists(fs::symlink_status(folder / partial)), blocked) << partial;
        }
    }
}

TEST(DocumentsExporter, FindsTheDocumentsFolderAsTheDesktopNamesIt) {
    const fs::path home = testing_support::tempPath("documents-home");
    Env homeVar("HOME", home.c_str());
    Env config("XDG_CONFIG_HOME", nullptr);
    {
        Env named("XDG_DOCUMENTS_DIR", "/somewhere/Docs");
        EXPECT_EQ(platform::DocumentsExporter::documentsFolder(), "/somewhere/Docs");
    }
    Env named("XDG_DOCUMENTS_DIR", nullptr);
    EXPECT_EQ(platform::DocumentsExporter::documentsFolder(), home.string() + "/Documents");
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    EXPECT_EQ(platform::DocumentsExporter::documentsFolder(), home.string() + "/Dokumente");
    {
        Env relative("XDG_DOCUMENTS_DIR", "relative/path");
        EXPECT_EQ(platform::DocumentsExporter::documentsFolder(), home.string() + "/Dokumente");
    }
}

// The real program, told a folder: the corner's files land there.
TEST(DocumentsExporter, TheProgramSavesTheCornersFilesInTheFolderItIsTold) {
    const fs::path dir = testing_support::tempPath("documents-driver");
    const fs::path folder = dir / "export";
    const auto out = testing_support::runDriver(
        "frames 2\nstore set D2024115 int 7\nstore set N2024115 int 5\n"
        "press LevelManager.settingsMenu\ncall GrownUpsCorner.open\nframes 1\n"
        "press GrownUpsCorner.exportProgress\ntext GrownUpsCorner.exportLines[0]\nquit\n",
        {"--clock", "2024-11-05 10:00:00", "--export-dir", folder.string()});
    EXPECT_EQ(out.status, 0);
    ASSERT_GE(out.lines.size(), 2u);
    // A long folder is shown by its end, which says the most.
    const std::string said = out.lines[out.lines.size() - 2];
    EXPECT_EQ(said.rfind("ok Saved in ", 0), 0u) << said;
    EXPECT_EQ(said.substr(said.size() - 8), "/export:") << said;
    const std::string days = read(folder / "sumstars-child1-2024-11-05-days.csv");
    EXPECT_EQ(days.rfind("\"child\",\"date\",\"sums asked\"", 0), 0u) << days;
    EXPECT_NE(days.find("\r\n\"Child 1\",\"2024-11-05\",\"7\",\"5\","), std::string::npos) << days;
    EXPECT_TRUE(fs::exists(folder / "sumstars-child1-2024-11-05-mistakes.csv"));
}
