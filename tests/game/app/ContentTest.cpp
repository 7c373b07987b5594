/*
 * Loads, builds and looks up the game's assets in a running game, so that a missing one shows up
 * here and not in the middle of play. One test walks what the package itself lists, one the names
 * written out in code, and one the names that rows of the config tables lead to. The Expect
 * helpers turn short names into addresses and print the one that failed, and the loops carry on
 * after a failed expectation.
 */
#include "app/DataMgr.h"
#include "app/config/Tables.h"
#include "board/PuzzleComponentSystem.h"
#include "engine/assets/types/Sprite.h"
#include "engine/assets/types/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Stage.h"
#include "game/GameFixture.h"
#include "table/seat/HandSystem.h"
#include "ui/window/UIContent.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Orvo {

namespace {

// Start-up checks what the game cannot do without. These tests go on to all that it can ask for.
class ContentTest : public GameFixture {
protected:
    // Runs before each test body, since the checks need the engine, the package and the tables of
    // a game that has reached the hall.
    ContentTest() { Start(Veteran()); }

    template <Asset T>
    static void ExpectAsset(const std::string& path)
    {
        EXPECT_TRUE(DataMgr::LoadGameObject<T>("Assets/Art/" + path)) << path;
    }

    // Images are looked up by UI name through the stage, unlike ExpectAsset, which loads by
    // address from the package.
    void ExpectImage(const std::string& name)
    {
        EXPECT_TRUE(game->GetEngine().Ui().FindImage(UIContent::Url(name))) << name;
    }
};

TEST_F(ContentTest, EverythingInThePackageCanBeMadeAndDrawn)
{
    Engine& engine = game->GetEngine();
    Package& package = *DataMgr::defaultPackage;
    for (const std::string& address : package.Addresses(Sprite::AssetType)) {
        // One sprite can have several levels, each with a file of its own, so loading the sprite
        // alone would not show that a file is absent.
        for (const Sprite::Level& level : DataMgr::LoadGameObject<Sprite>(address)->levels) {
            EXPECT_TRUE(std::filesystem::exists(level.file)) << address;
        }
    }
    for (const std::string& address : package.Addresses(AudioClip::AssetType)) {
        EXPECT_GT(DataMgr::LoadGameObject<AudioClip>(address)->seconds, 0) << address;
    }
    for (const std::string& address : package.Addresses(Prefab::AssetType)) {
        // Nothing is expected of the result: a prefab that cannot be made shows itself by an
        // exception or by a logged error, which the fixture turns into a failure.
        SceneObject::Instantiate(DataMgr::LoadGameObject<Prefab>(address));
    }

    const auto descriptor = nlohmann::json::parse(
        DataMgr::LoadGameObject<TextAsset>("Assets/Art/UIPackage/UIMainPackage.bytes")->text);
    for (const std::string& name : descriptor["images"].get<std::vector<std::string>>()) {
        ExpectImage(name);
    }
    // Each component becomes a child of the root, so that the frames run by the wait and the draw
    // list built after it have to deal with them together.
    for (const auto& [name, component] : descriptor["components"].items()) {
        engine.Ui().Root().AddChild(*engine.Ui().CreateObjectFromUrl(UIContent::Url(name)));
    }
    game->Wait(500);
    engine.BuildDrawList({options.screen.width, options.screen.height});
}

TEST_F(ContentTest, HoldsAllThatTheCodeNames)
{
    for (const std::string name : {"EffectAmazing", "EffectEventBg", "EffectFirstOff", "EffectMystery",
                                   "EffectPunish", "PuzzleEdgeAppear"}) {
        ExpectAsset<Prefab>("UIEffect/" + name);
    }
    for (const std::string name : {"bgm_hall", "deal_card", "roll_dice", "throw_chips"}) {
        ExpectAsset<Prefab>("SoundPrefabs/" + name);
    }
    for (const std::string name : {"event_coin_gold", "event_warning"}) {
        ExpectAsset<Sprite>("UISprite/" + name);
    }
    for (const std::string name : {"icon_start", "icon_home", "icon_puzzle", "icon_cash_s", "icon_dice_s",
                                   "dazhe_40", "dazhe_50", "dazhe_60"}) {
        ExpectImage(name);
    }
    // A chip needs two things under different names: a prefab, and a button image such as
    // btn_chip_100 for the value 100.
    for (const int chip : ChipDenominations) {
        ExpectAsset<Prefab>("Prefabs/" + HandSystem::GetChipName(chip));
        ExpectImage(fmt::format("btn_chip_{}", chip));
    }
    ExpectAsset<TextAsset>("Configs/GameRule");
    EXPECT_TRUE(game->GetEngine().Ui().CreateObjectFromUrl(UIContent::Url("BgBlack")));
}

TEST_F(ContentTest, HoldsAllThatTheTablesLeadTo)
{
    const Tables& tables = *DataMgr::tables;
    for (const MapNode& node : tables.TbMapNode.DataList()) {
        for (const std::string& name : {node.map_bg, node.map_flag, node.map_icon}) {
            ExpectImage(name);
        }
    }

    // The loop below checks just the rows that are there, so a lost row would pass unnoticed
    // without this count.
    EXPECT_EQ(tables.TbPuzzleConfig.DataList().size(), 15);
    for (const PuzzleConfig& picture : tables.TbPuzzleConfig.DataList()) {
        ExpectAsset<Sprite>(fmt::format("Puzzle/Puzzle{0}/full_{0}", picture.id));
        ExpectAsset<Prefab>(fmt::format("PuzzleAnim/Puzzle{}", picture.id));
        std::vector addresses{picture.full_image, picture.cut_silhouette, picture.thumbnail};
        for (int k = 1; k <= AtlasInfo::PieceCount; ++k) {
            // Pieces are numbered upwards from their picture: for picture 10020, k = 3 asks for
            // piece 10023.
            addresses.push_back(PuzzleComponentSystem::PieceAddress(picture.id + k));
        }
        for (const std::string& address : addresses) {
            EXPECT_TRUE(DataMgr::LoadGameObject<Sprite>(address)) << address;
        }
    }

    int coinPacks = 0;
    int dicePacks = 0;
    for (const ShopConfig& pack : tables.TbShopConfig.DataList()) {
        if (pack.product_type == static_cast<int>(ShopProductType::Coin)) {
            // Images are numbered by a pack's place among those of its own kind, not by its id.
            // Rows of coin, dice, coin ask for coin1, dice1 and coin2, so adding a pack or
            // changing the types calls for matching images.
            ExpectImage(fmt::format("coin{}", ++coinPacks));
        } else if (pack.product_type == static_cast<int>(ShopProductType::Dice)) {
            ExpectImage(fmt::format("dice{}", ++dicePacks));
        }
    }

    const Handle<Panel> guide =
        game->GetEngine().Ui().CreateObjectFromUrl(UIContent::Url("UIGuide")).As<Panel>();
    for (const GuideConfig& step : tables.TbGuideConfig.DataList()) {
        // A step that shows a hand needs a child in the guide panel to mark the place, such as
        // pos115 for step 115. Steps without a hand need none.
        EXPECT_TRUE(step.hand == EHand::NONE || guide->FindChild(fmt::format("pos{}", step.id))) << step.id;
    }
}

}

}
