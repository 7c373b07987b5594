/*
 * Checks the file helpers, the MD5 digest and the logger that is set up from an XML file, all
 * against real files. Each test works in a temporary current directory, so the relative paths in
 * it start from an empty place. Helpers differ in how they take a missing directory: listing
 * throws, while cleaning and copying quietly do nothing.
 */
#include "core/toolbox/ConfiguredLogger.h"
#include "core/toolbox/files/FileHelper.h"
#include "core/toolbox/files/MD5Helper.h"
#include "support/TemporaryFolder.h"
#include "support/Throws.h"

#include <fstream>

namespace Orvo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<fs::path>;

// Runs each test in an empty directory of its own.
class FilesTest : public testing::Test {
protected:
    FilesTest() { fs::current_path(folder_.Path()); }
    // Steps out of the temporary directory before the member folder_ is destroyed, as members go
    // only after this body.
    ~FilesTest() override { fs::current_path(before_); }

    static void Write(const fs::path& path, const std::string& text = "")
    {
        // A bare name such as "empty" has no parent path of its own; made absolute, it has the
        // current directory.
        fs::create_directories(fs::absolute(path).parent_path());
        std::ofstream{path} << text;
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream file{path};
        return {std::istreambuf_iterator{file}, {}};
    }

private:
    // Initialized before the constructor's body changes the directory, so it holds the one to
    // return to.
    fs::path before_ = fs::current_path();
    TemporaryFolder folder_;
};

TEST_F(FilesTest, ListsFilesBeforeSubdirectoriesAndCleans)
{
    for (const char* name : {"d/a/deep/1.txt", "d/a/z.txt", "d/b/2.txt", "d/z.txt", "d/z.bin"}) {
        Write(name);
    }
    EXPECT_EQ(FileHelper::GetAllFiles("d", "*.txt"),
              (Names{"d/z.txt", "d/a/z.txt", "d/a/deep/1.txt", "d/b/2.txt"}));
    EXPECT_THROW(std::ignore = FileHelper::GetAllFiles("absent"), fs::filesystem_error);

    Write("outside/kept");
    // The link's target is relative to d, where the link stands, so it leads to the folder written
    // above. Cleaning must remove the link and leave what it points to.
    fs::create_directory_symlink("../outside", "d/link");
    FileHelper::CleanDirectory("d");
    FileHelper::CleanDirectory("absent");
    EXPECT_TRUE(fs::is_empty("d"));
    EXPECT_TRUE(fs::exists("outside/kept"));
}

TEST_F(FilesTest, CopiesATreeButNotUnderItsOwnName)
{
    Write("data/sub/a", "new");
    Write("copy/sub/a", "old");
    // Has no counterpart in data and must survive: a copy merges into its target and overwrites
    // only files of the same path.
    Write("copy/b");
    FileHelper::CopyDirectory("data", "copy");
    FileHelper::CopyDirectory("absent", "nothing");
    // A target inside the source, one whose name merely begins with the source's in another case,
    // and the source itself by a detour. All three are refused.
    for (const char* target : {"data/inner", "DATA2", "copy/../data"}) {
        EXPECT_THAT([&] { FileHelper::CopyDirectory("data", target); },
                    ThrowsText("父目录不能拷贝到子目录！"));
    }
    EXPECT_EQ(Read("copy/sub/a"), "new");
    // Also shows that the refused copies left no files behind.
    EXPECT_EQ(FileHelper::GetAllFiles("."), (Names{"./copy/b", "./copy/sub/a", "./data/sub/a"}));
    EXPECT_FALSE(fs::exists("nothing"));
}

TEST_F(FilesTest, ReplacesOnlyTheTrailingExtensionAndOverwritesNothing)
{
    // Covers an extension given twice, of which only the last is replaced, one in the middle of a
    // name, and one on a directory. The last two stay as they are.
    for (const char* name : {"d/a.txt.txt", "d/b.txt.old", "d/notes.txt/c.txt"}) {
        Write(name);
    }
    FileHelper::ReplaceExtensionName("d", ".txt", ".bak");
    EXPECT_EQ(FileHelper::GetAllFiles("d"), (Names{"d/a.txt.bak", "d/b.txt.old", "d/notes.txt/c.bak"}));

    // Renaming a.txt.bak to .old would land on this file, so the call has to throw and leave the
    // content alone.
    Write("d/a.txt.old", "precious");
    EXPECT_THROW(FileHelper::ReplaceExtensionName("d", ".bak", ".old"), fs::filesystem_error);
    EXPECT_EQ(Read("d/a.txt.old"), "precious");
}

TEST_F(FilesTest, DigestsAFileOfAnySize)
{
    Write("empty");
    Write("million", std::string(1'000'000, 'a'));
    EXPECT_EQ(MD5Helper::FileMD5("empty"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5Helper::FileMD5("million"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_THROW(std::ignore = MD5Helper::FileMD5("absent"), fs::filesystem_error);
    // A directory is refused just like a missing file.
    EXPECT_THROW(std::ignore = MD5Helper::FileMD5("."), fs::filesystem_error);
}

TEST_F(FilesTest, TheConfiguredLoggerWritesWhereItsFileSays)
{
    Write("log.xml", R"(<?xml version="1.0"?>
        <log4j:configuration xmlns:log4j="http://jakarta.apache.org/log4j/">
          <appender name="file" class="FileAppender">
            <param name="File" value="${currentDir}/${appIdFormat}.log"/>
            <layout class="PatternLayout"><param name="ConversionPattern" value="%c %p %m;"/></layout>
          </appender>
          <root><level value="debug"/><appender-ref ref="file"/></root>
        </log4j:configuration>)");
    ConfiguredLogger logger{"Gate", 42, "log.xml"};
    logger.Trace("below the level");
    logger.Debug("d");
    logger.Info("{0}", fmt::make_format_args(7));
    logger.Warning("w");
    logger.Error("e");
    logger.Fatal("f");
    // Read while the logger still exists, so each line must already have reached the file. The id
    // 42 is padded to six digits, and Trace is missing because the level is debug.
    EXPECT_EQ(Read("000042.log"), "Gate DEBUG d;Gate INFO 7;Gate WARN w;Gate ERROR e;Gate FATAL f;");

    Write("broken.xml", "<log4j:conf");
    // The extra parentheses keep the macro from splitting its argument at the commas within the
    // braces.
    EXPECT_THROW((ConfiguredLogger{"Gate", 1, "absent.xml"}), Exception);
    EXPECT_THROW((ConfiguredLogger{"Gate", 1, "broken.xml"}), Exception);
}

}
}
