/*
 * Reads the asset package through and throws at the first fault found. Run verifies checksums and
 * asks for the default font, then opens a second Package on the same folder and hands it to the
 * checks of templates, windows, tables and text files. The names to look for come from the
 * package's own list, a fixed list, the game's registered types and the table rows. The package
 * must already be registered with the package manager when Run is called.
 */
#include "app/startup/ContentCheck.h"

#include "app/DataMgr.h"
#include "app/Game.h"
#include "app/config/LoadTables.h"
#include "app/record/GuideStep.h"
#include "engine/assets/content/Checksums.h"
#include "engine/assets/types/TextAsset.h"
#include "engine/scene/Prefab.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/package/UIPackage.h"
#include "table/deck/CardImage.h"
#include "ui/window/UIView.h"

#include <fmt/format.h>

namespace Orvo {

namespace {

constexpr std::string_view EditableFiles = "DefaultPackage/Assets/Art/Configs/";

// Without one of these a round, a roll or a landing cannot be played. Any other is only missed.
constexpr std::string_view VitalTemplates[] = {
    "Prefabs/TableRoot",   "Prefabs/DeckRoot",    "Prefabs/CardDisplay",
    "Prefabs/CardYellow",  "Prefabs/HandInfo",    "Prefabs/HandChip",
    "Prefabs/HandArrow",   "Prefabs/HandBust",    "Prefabs/HandLose",
    "Prefabs/HandPush",    "Prefabs/HandWin",     "Prefabs/HandBlackJack",
    "Prefabs/HandPerfect", "Prefabs/Chip5",       "Prefabs/Chip25",
    "Prefabs/Chip100",     "Prefabs/Chip500",     "Prefabs/Chip1000",
    "UIEffect/TouZi2",     "UIEffect/ItemPuzzle", "UIEffect/PuzzleEdgeDissolve"};

template <Asset T>
void RequireAsset(Package& package, const std::string& address)
{
    // A load that yields nothing of type T becomes an exception here, so the message can name both
    // the address and the package.
    if (!package.Load<T>(address).template Get<T>()) {
        throw Exception(fmt::format("{}: {} has no such {}", address, package.Name(), T::AssetType));
    }
}

void RequireComponent(const UIPackage& ui, std::string_view name, std::string_view askedBy)
{
    if (ui.FindComponent(name) == nullptr) {
        throw Exception(fmt::format("{}.bytes has no component \"{}\", which {} asks for",
                                    UIManage::UIPackageName, name, askedBy));
    }
}

template <typename Row>
void RequireRows(const ConfigTable<Row>& table, std::string_view name, int first, int last)
{
    // Both ends are included: 1 and 3 ask for rows 1, 2 and 3, and equal ends ask for a single
    // row.
    for (int id = first; id <= last; ++id) {
        if (table.GetOrDefault(id) == nullptr) {
            throw Exception(fmt::format("{}: there is no row {}", TableAddress(name), id));
        }
    }
}

void CheckTemplates(Package& package)
{
    // Only a load that throws stops the check here. An absent template is not in this list at all,
    // which is why the vital ones are asked for by name below.
    for (const std::string& address : package.Addresses(Prefab::AssetType)) {
        package.Load<Prefab>(address);
    }
    for (const std::string_view name : VitalTemplates) {
        RequireAsset<Prefab>(package, fmt::format("Assets/Art/{}", name));
    }
    RequireAsset<SO_CardImage>(package, "Assets/Art/Prefabs/SO_CardImage");
}

void CheckWindows(const UIPackage& ui)
{
    const Assembly assembly = MakeGameAssembly();
    // A window id's name is also its component's name in the UI package, so a window added without
    // its component fails here.
    for (const Type& type : assembly.GetTypes()) {
        if (const auto* view = type.GetAttribute<UIViewAttribute>();
            view && view->WindowId != WindowId::Invaild) {
            RequireComponent(ui, NameOf(view->WindowId), "the game");
        }
    }
}

void CheckTables(const Tables& tables, const UIPackage& ui)
{
    // Moves on the board wrap from LastId to 1 and look up each node they pass, so a gap would
    // make GetMapNodeByLocal throw in the middle of a move.
    RequireRows(tables.TbMapNode, "tbmapnode", 1, MapNode::LastId);
    RequireRows(tables.TbPuzzleConfig, "tbpuzzleconfig", Tutorial::Picture, Tutorial::Picture);
    RequireRows(tables.TbShopConfig, "tbshopconfig", ShopConfig::FirstOfferId, ShopConfig::FirstOfferId);
    RequireRows(tables.TbGuideConfig, "tbguideconfig", GuideStep::StartGame, GuideStep::Farewell);
    for (const MapNode& node : tables.TbMapNode.DataList()) {
        RequireComponent(ui, node.map_item, TableAddress("tbmapnode"));
    }
}

}

void ContentCheck::Run()
{
    static std::filesystem::path checkedFolder;
    Engine& engine = Engine::Get();
    const std::filesystem::path folder = engine.Packages().GetPackage(DataMgr::PackageName)->Folder();
    if (folder == checkedFolder) {
        return;
    }

    VerifyChecksums(folder.parent_path(), EditableFiles);
    std::ignore = engine.Fonts().Default();

    // A package of its own, so that the game's first loads still call back a frame later.
    Package package(DataMgr::PackageName, folder);
    package.Open();
    CheckTemplates(package);
    // Declared after package and so destroyed before it, which matters because the lambda holds
    // package by reference.
    const UIPackage ui(std::string(UIManage::UIPackageName),
                       [&package](std::string_view name, std::string_view extension, UIResourceType type) {
                           return UIManageSystem::LoadPackageFile(package, name, extension, type);
                       });
    CheckWindows(ui);
    CheckTables(*LoadTables(package), ui);
    for (const std::string& address : package.Addresses(TextAsset::AssetType)) {
        package.Load<TextAsset>(address);
    }
    // Set last, so that after a check that threw the next call checks everything again.
    checkedFolder = folder;
}

}
