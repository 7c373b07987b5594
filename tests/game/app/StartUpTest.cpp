/*
 * Starts the game on damaged content and expects a message that names the culprit, with the saved
 * game untouched. A Fault pairs a file with a Damage, Break builds a content folder that differs
 * from the built one in that file, and FailedStart launches on it and returns the message. Two
 * further tests cover an edited table, which is allowed, and a quit after any number of frames up
 * to the hall.
 */
#include "core/entity/Root.h"
#include "core/event/EventSystem.h"
#include "engine/assets/content/ContentFolder.h"
#include "engine/base/ReadFile.h"
#include "game/GameFixture.h"

#include <nlohmann/json.hpp>

namespace Orvo {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::HasSubstr;

// From a file's bytes to those that take their place, or to nothing for a file that is lost.
using Damage = std::function<std::optional<std::string>(std::string)>;

const Damage Lost = [](const std::string& /*bytes*/) { return std::nullopt; };
const Damage CutShort = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
// Leaves the length as it was, so a check of the size alone would not notice.
const Damage OneBitFlipped = [](std::string bytes) {
    bytes[bytes.size() / 2] ^= 1;
    return bytes;
};

// Takes the edit by value into the returned function, which outlives this call. The document is
// written anew, so its spacing may change along with the edited part.
Damage Edited(const std::function<void(json&)>& edit)
{
    return [edit](const std::string& bytes) {
        json document = json::parse(bytes);
        edit(document);
        return document.dump();
    };
}

// A row with this id has to exist, because what the search finds is erased directly.
Damage WithoutRow(int id)
{
    return Edited([id](json& rows) {
        rows.erase(std::ranges::find_if(rows, [id](const json& row) { return row["id"] == id; }));
    });
}

// One way to spoil the content, with the words expected in the message. Unless given, `named` is
// worked out from `file`, so Configs/tbmapnode.json is expected as tbmapnode.json. That relies on
// `file` being declared before it.
struct Fault {
    // Whether it happened to the built file, or was in the sources, so that the checksums know nothing of it.
    enum Origin { OnDisk, InSources };

    std::string file;
    Damage damage;
    std::string cause;
    Origin origin = OnDisk;
    // Where the message names something other than the file.
    std::string named = fs::path(file).filename();
};

class StartUpTest : public GameFixture {
protected:
    // A copy of the content that is all links, but for the damaged file.
    void Break(const TemporaryFolder& copy, const Fault& fault)
    {
        // The next launch reads its content from here.
        contentFolder = copy.Path();
        fs::path folder;
        // Goes down the path one folder at a time. For A/B/c it makes real folders A and B and
        // links whatever lies beside A, B and c, so the copy stays cheap however large the content
        // is.
        for (const fs::path& step : fs::path(fault.file)) {
            fs::create_directory(contentFolder / folder);
            for (const fs::path& entry : fs::directory_iterator(ContentFolder() / folder)) {
                // The step itself is left out: a link to the folder would make later changes land
                // in the built content, and a link to the file would undo its loss.
                if (entry.filename() != step) {
                    fs::create_symlink(entry, contentFolder / folder / entry.filename());
                }
            }
            folder /= step;
        }
        if (const auto bytes = fault.damage(ReadFile(ContentFolder() / fault.file))) {
            copy.Write(fault.file, *bytes);
        }
        if (fault.origin == Fault::InSources) {
            // This is a link to the built file, so it is removed before writing, lest the write
            // follow it. With no checksums listed, the damage gets past that check and has to be
            // noticed by whatever reads the file.
            fs::remove(contentFolder / "checksums.json");
            copy.Write("checksums.json", "{}");
        }
    }

    // What the player is told. A fault that comes before the first frame is thrown at the host.
    std::string FailedStart()
    {
        try {
            // If this throws, no game is left behind in the optional, so there is nothing to quit.
            Launch();
        } catch (const Exception& fault) {
            return fault.what();
        }
        // The start got as far as a first frame, so the fault has to come out of a later one. The
        // fixture's own Quit would not do here, as it expects an exit code of 0.
        EXPECT_THROW(game->Wait(3000), Exception);
        EXPECT_NE(game->Quit(), 0);
        game.reset();
        const std::vector<std::string> errors = console.TakeErrors();
        EXPECT_EQ(errors.size(), 1);
        return errors.empty() ? "" : errors.front();
    }
};

TEST_F(StartUpTest, BrokenContentIsNamedAndTheSavedGameLeftAlone)
{
    const std::string art = "DefaultPackage/Assets/Art/";
    const std::string descriptor = art + "UIPackage/UIMainPackage.bytes";
    const std::string absent = "No such file";
    const std::string garbled = "parse error";
    const std::string damaged = "is damaged";
    // The same damage can give two messages. InitScene cut short fails its checksum when damaged
    // on disk, but reaches the parser when the checksums are emptied. The config tables are parsed
    // even when changed on disk, so their faults are named by row or member.
    const Fault faults[] = {
        {"checksums.json", Lost, absent},
        {"Builtin/index.json", CutShort, garbled},
        {"Builtin/Scenes/StartScene.scene.json", Lost, absent},
        {"Builtin/Scenes/InitScene.scene.json", CutShort, damaged},
        {"Builtin/Scenes/InitScene.scene.json", CutShort, garbled, Fault::InSources},
        {"Builtin/Fonts/SOURCEHANSANSCN_BOLD.otf", OneBitFlipped, damaged},
        {"DefaultPackage/index.json", Lost, absent},
        {"DefaultPackage/index.json", CutShort, garbled},
        {"DefaultPackage/index.json",
         Edited([](json& index) { index.erase("Assets/Art/Prefabs/CardYellow"); }), "no such prefab",
         Fault::InSources, "Prefabs/CardYellow"},
        {art + "Configs/tbmapnode.json", Lost, absent},
        {art + "Configs/tbmapnode.json", WithoutRow(50), "no row 50"},
        {art + "Configs/tbmapnode.json", Edited([](json& rows) { rows[7]["map_item"] = "Moat"; }),
         "\"Moat\""},
        {art + "Configs/tbguideconfig.json", WithoutRow(115), "no row 115"},
        {art + "Configs/tbpuzzleconfig.json", CutShort, garbled},
        {art + "Configs/tbshopconfig.json", Edited([](json& rows) { rows[1].erase("price_num"); }),
         "price_num"},
        {art + "Configs/GameRule.txt", Lost, absent},
        {descriptor, Lost, absent},
        {descriptor, CutShort, garbled, Fault::InSources},
        {descriptor, Edited([](json& ui) { ui["components"].erase("UIMapCoin"); }), "UIMapCoin",
         Fault::InSources},
        {art + "Prefabs/TableRoot.prefab.json", Edited([](json& root) { root.erase("children"); }), damaged},
        {art + "UIEffect/EffectPunish.prefab.json", CutShort, garbled, Fault::InSources},
        {art + "Cards/10clubs@1.png", OneBitFlipped, damaged},
        {art + "Puzzle/Puzzle10150/full_10150@2.jpg", Lost, absent},
        {art + "Sound/bgm_hall.ogg", CutShort, damaged},
    };

    // Any start that got as far as the record would store this one in another form, or a new player.
    const fs::path prefs = folder.Path() / "prefs.json";
    const std::string stored = R"({ "BlackJackUserInfo": "{\"cash\":5}" })";
    for (bool hasSavedGame = false; const Fault& fault : faults) {
        SCOPED_TRACE(fault.file + ": " + fault.cause);
        fs::remove(prefs);
        // Flips before use, so the first fault meets a saved game, the second none, and so on.
        // Inserting a fault swaps the cases for those after it.
        if (hasSavedGame = !hasSavedGame; hasSavedGame) {
            folder.Write("prefs.json", stored);
        }
        const TemporaryFolder copy;
        Break(copy, fault);

        EXPECT_THAT(FailedStart(), AllOf(HasSubstr(fault.named), HasSubstr(fault.cause)));
        // Without a saved game, the failed start must not have created one either.
        EXPECT_EQ(fs::exists(prefs) ? ReadFile(prefs) : "", hasSavedGame ? stored : "");
        EXPECT_FALSE(EventSystem::Instance);
    }
}

TEST_F(StartUpTest, ATableMayBeEditedInPlace)
{
    const TemporaryFolder copy;
    // The fault counts as OnDisk, so the checksums stay as built and the start must still succeed.
    Break(copy, {.file = "DefaultPackage/Assets/Art/Configs/tbguideconfig.json",
                 .damage = Edited([](json& rows) { rows[0]["tips"] = "Hello"; })});
    Start();
    game->Wait(1000);
    EXPECT_EQ(Text("UIGuide/txt_tip"), "Hello");
}

TEST_F(StartUpTest, AQuitInAnyFrameIsClean)
{
    Store(Veteran());
    bool reachedHall = false;
    // Round n quits after n frames, from 0 up, until a round has seen the hall. The limit of 150
    // ends the test if the hall never opens.
    for (int frames = 0; !reachedHall; ++frames) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 150);
        Launch();
        for (int frame = 0; frame < frames; ++frame) {
            // Looked at before the frame runs, so the last round goes one frame beyond the hall's
            // opening.
            reachedHall = IsOpen("UIHall");
            game->RunFrame();
        }
        Quit();
        // A quit halfway through loading must not store a half-filled record.
        EXPECT_EQ(Stored(), Veteran());
        EXPECT_FALSE(EventSystem::Instance || Root::Instance);
    }
}

}

}
