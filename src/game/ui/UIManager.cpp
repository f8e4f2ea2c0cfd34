/*
 * Opens, stacks and closes the game's windows and keeps the canvases and the 3-D view in step with
 * them. Init loads the window table and finds the layers, which OpenUI needs. OpenUI takes a table
 * row, creates the window on its layer, puts it on uiList, on modalPopupList or under a parent,
 * and only then calls its Init; CloseUI takes it out again. After either, RefreshCanvas wakes the
 * layers in use and RefreshCameraCullMask decides whether the cameras draw. The path and lobby
 * methods group several such steps and hold the canvas refresh back meanwhile.
 */
#include "game/ui/UIManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"
#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/data/RewardTables.h"
#include "game/record/GameConfigOfflineUserData.h"
#include "game/record/UserData.h"
#include "game/services/CameraManager.h"
#include "game/services/GameFlow.h"
#include "game/services/SingleInstance.h"
#include "game/ui/effects/CaptureAndBlurUI.h"
#include "game/ui/ui_sub_top.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

/// By UIParentCanvasType. Unit windows bring their own canvas and have no layer.
constexpr std::array<std::string_view, ToInt(UIParentCanvasType::Count)> kLayerNames = {"overlayCanvasW_1",
                                                                                        "overlayCanvas_2",
                                                                                        "overlayCanvasW_3",
                                                                                        "overlayCanvas_11",
                                                                                        "overlayCanvas_21",
                                                                                        "overlayCanvas_preventTouch",
                                                                                        "screenCameraCanvas_0",
                                                                                        "screenCameraCanvas_10",
                                                                                        "screenCameraCanvas_20",
                                                                                        "worldCanvas",
                                                                                        "",
                                                                                        "selfCanvas"};

constexpr char kCloudTransition[] = "ui_cloud_transition";
constexpr char kWatchingNotice[] = "ui_watchingmodeNotice";

using LayerFlags = std::array<bool, kLayerNames.size()>;

// Children count too, since a sub window may sit on another layer than its parent.
void MarkLayers(const ui_base& window, LayerFlags& used) {
    used.at(ToInt(window.uiWindowInfo.parentCanvasType)) = true;
    for (const Handle<ui_base>& child : window.children)
        MarkLayers(*child, used);
}

bool SwitchesViewOff(const std::vector<Handle<ui_base>>& stack) {
    // The last type counts only while its window is on top of the stack; the other three switch
    // the view off from any depth.
    return std::ranges::any_of(stack, [&](const Handle<ui_base>& ui) {
        using enum UIHideBeforeUIType;
        const UIHideBeforeUIType type = ui->uiWindowInfo.hideBeforeUIType;
        return type == BlurHide || type == BlurHideDark || type == HideAndCameraOff ||
               (type == BlurHideAndCameraOffOnlyMeForQuest && ui == stack.back());
    });
}

/// The lobby's background battle is scenery: a window that hides the lobby may switch it off like the rest of
/// the 3-D view. Any other battle keeps the view on.
bool HoldsTheView(bool battleOnlyMode) {
    const Handle<BattleManager> battles = BattleManager::Instance;
    const bool onlyTheLobbys =
        battles && battles->lobbyBattle &&
        std::ranges::all_of(battles->battleList, [&](const auto& battle) { return battle == battles->lobbyBattle; });
    return battleOnlyMode && !onlyTheLobbys;
}

template <class... Args> [[noreturn]] void LogAndFail(fmt::format_string<const Args&...> format, const Args&... args) {
    Log::Error(format, args...);
    Fail(format, args...);
}

void LoggingErrors(const Action& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        throw;
    }
}

} // namespace

ENGINE_COMPONENT(UIManager);

void UIManager::OnCreate() {
    ClaimInstance(*this);
    Scenes::KeepAcrossLoads(Object());
}

// The layers must be known before the login window can be created on one. Of two resource rows
// with one id the later wins, while a window name that comes twice is an error.
void UIManager::Init() {
    for (const TopUIResourceInfoData& row : DM::Instance->topUIResourceInfoData.dataList)
        uiResourceInfoDic.insert_or_assign(row.strId, UIResourceInfo(row));
    for (const UIWindowInfo& row : MakeWindowTable())
        if (!uiWindowInfoDic_.emplace(row.uiName, row).second)
            Fail("The window table holds {} twice", row.uiName);
    FindLayers();
    PreloadTemplates();
    if (!GameFlow::IsStartWithTitleScene())
        OpenUILogin();
}

void UIManager::FindLayers() {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (kLayerNames[i].empty())
            continue;
        Layer& layer = layers_[i];
        layer.canvas = Owner().Find(kLayerNames[i]);
        if (!layer.canvas)
            Fail("The window manager lacks its layer \"{}\"", kLayerNames[i]);
        if (const auto safeArea = layer.canvas->GetComponentInChildren<SafeArea>())
            layer.safeArea = safeArea->Object();
        if (const auto canvas = layer.canvas->GetComponent<Canvas>(); canvas && canvas->mode == CanvasMode::Camera)
            layer.camera = canvas->camera;
        // Windows that were put in the scene to be looked at. The world and own canvases keep what they hold.
        if (i > ToInt(UIParentCanvasType::Camera20))
            continue;
        for (const ObjectHandle& child : layer.canvas->Children())
            if (child->name.starts_with("ui_"))
                Destroy(child);
    }
}

void UIManager::PreloadTemplates() {
    const ObjectHandle holder = Owner().Find("preload");
    // Switched off first, so that the copies under it stay inactive. A template that cannot be
    // loaded is passed over here; opening its window fails later in CreateWindow.
    holder->SetActive(false);
    for (const auto& [name, info] : uiWindowInfoDic_)
        if (info.loadType == LoadType::Preload)
            if (const ObjectHandle original = Templates::Load(info.TemplatePath()))
                Instantiate(original, holder);
}

// The offline start needs all three: release mode off, offline data in the config, and demo mode
// set in that data. Everything else goes to the login window.
void UIManager::OpenUILogin() {
    const GameConfigData& config = GameConfigData::Instance();
    if (!config.isReleaseMode && !config.offlineUserData.empty() && GameConfigOfflineUserData::Load().isDemoMode)
        StartRoutine(StartOffline());
    else
        OpenUiWithPath("ui_login", false);
}

// The user data is set up before the game starts, and the title goes and the lobby opens only
// after the start routine has finished.
Routine UIManager::StartOffline() {
    UserData::InitWithOfflineConfigData();
    co_await GameFlow::StartGameRoutine(nullptr);
    GameFlow::DestroyTitleObject();
    OpenMainUI();
}

// Returns the stored row itself, so a change to it affects later openings. An unknown name is
// logged and fails.
UIWindowInfo& UIManager::TableRow(const std::string& uiName) {
    const auto found = uiWindowInfoDic_.find(uiName);
    if (found == uiWindowInfoDic_.end())
        LogAndFail("couldn't find window info {}", uiName);
    return found->second;
}

// An empty handle means that the window was not opened now: an only-one window is already there, a
// cloud transition comes first, or a sub window has no parent. Callers have to allow for it.
Handle<ui_base> UIManager::OpenUI(const std::string& uiName, bool forceNoTransition, Handle<ui_base> parentUI,
                                  const UIWindowInfo* forceWindowInfo) {
    // A copy, as Init or a child's opening may change the table while the children are still being
    // walked.
    const UIWindowInfo row = forceWindowInfo ? *forceWindowInfo : TableRow(uiName);
    if (row.multiOpenType == UIMultiOpenType::OnlyOne && GetLatestUI(uiName))
        return {};
    // Opens the cloud window instead, with an action that calls OpenUI again for the same name.
    // That call must come while the cloud window is still open: the last test then fails and the
    // window itself is opened.
    if (!forceNoTransition && row.transitionType == UITransitionType::FadeWithCloud && !GetLatestUI(kCloudTransition)) {
        OpenUIWithTransition(uiName);
        return {};
    }

    const UIWindowInfo info = row.CopyForWindow();
    const Handle<ui_base> ui = CreateWindow(info);
    if (!Stack(ui, parentUI))
        return {};
    // The window is stacked and its canvas refreshed before Init, so Init finds it in place and
    // may open or close windows itself.
    RefreshCameraCullMask();
    RefreshCanvas();
    ui->Init(info);
    // Init may have closed the window, which must then get no children and no top bar.
    if (ui->closed_)
        return ui;

    if (row.uiType == UIType::Main)
        for (const UIWindowInfo& child : row.autoOpenChildren)
            OpenUI(child.uiName, true);
    if (info.resourceShowType != UIResourceShowType::ignore)
        AttachTopBar(ui);
    return ui;
}

// Checks the template, its script and its component before anything is instantiated, so these
// failures leave no object behind. If PreInit throws, the new object is destroyed for the same
// reason.
Handle<ui_base> UIManager::CreateWindow(const UIWindowInfo& info) {
    const ObjectHandle original = Templates::Load(info.TemplatePath());
    if (!original)
        LogAndFail("couldn't find ui template: [{}]", info.TemplatePath());
    if (!Templates::IsRegistered(info.uiName))
        LogAndFail("couldn't find ui script: [{}]", info.uiName);
    if (const auto window = original->GetComponent<ui_base>(); !window || TypeName(typeid(*window)) != info.uiName)
        LogAndFail("couldn't find component: [{}]", info.uiName);

    // The layer is woken first, so that the window is alive by its Init even while canvas refreshes are held back.
    const Layer& layer = layers_.at(ToInt(info.parentCanvasType));
    if (layer.canvas)
        layer.canvas->SetActive(true);
    const ObjectHandle object =
        Instantiate(original, info.uiParentType == UIParentType::InSafeArea ? layer.safeArea : layer.canvas);
    const Handle<ui_base> ui = object->GetComponent<ui_base>();
    try {
        ui->PreInit(info);
    } catch (...) {
        Destroy(object);
        throw;
    }
    return ui;
}

// Unit windows belong to no stack. A sub window goes to the given parent or else to the last main
// window; with neither it is destroyed and false is returned. Main windows use uiList, the rest
// modalPopupList.
bool UIManager::Stack(Handle<ui_base> ui, Handle<ui_base> parentUI) {
    const UIWindowInfo& info = ui->uiWindowInfo;
    if (info.uiType == UIType::Unit)
        return true;
    if (info.uiType == UIType::Sub) {
        if (!parentUI && uiList.empty()) {
            Log::Error("Can't find parent ui");
            Destroy(ui->Object());
            return false;
        }
        ui->parentWindow_ = parentUI ? parentUI : uiList.back();
        ui->parentWindow_->AddChild(ui);
        return true;
    }

    std::vector<Handle<ui_base>>& stack = info.uiType == UIType::Main ? uiList : modalPopupList;
    // This hides only the window directly behind in the same stack. HideBeforeAll instead hands
    // the windows of uiList to the new one, and Unstack has it bring them back.
    if (!stack.empty() && info.HidesPrevious())
        stack.back()->Show(false);
    else if (!stack.empty() && info.hideBeforeUIType == UIHideBeforeUIType::HideBeforeAll)
        for (const Handle<ui_base>& behind : std::vector(uiList))
            ui->AddHideBeforeUI(behind);
    stack.push_back(ui);
    return true;
}

void UIManager::AttachTopBar(Handle<ui_base> ui) {
    const Handle<ui_sub_top> bar = OpenUI("ui_sub_top", false, ui).As<ui_sub_top>();
    const std::string& name = ui->uiWindowInfo.uiName;
    if (GameConfigData::Instance().debugTopUI)
        Log::Warning("OpenUI {}", name);

    // A window without a layout of its own borrows one: facility windows get "[facility]" with the
    // bar shown, others "[default]" with the bar switched off.
    std::string_view layout = name;
    if (!uiResourceInfoDic.contains(layout)) {
        const bool isFacility = name.find("facility") != name.npos || name == "ui_field_battle_area_popup";
        layout = isFacility ? "[facility]" : "[default]";
        bar->Owner().SetActive(isFacility);
    }
    bar->SetUIResourceInfo(UIResourceShowType::normal, GetUIResourceInfo(layout));
}

// Unit windows close whatever their closeActionType says. Others stay open on DontClose, so a loop
// that closes windows needs its own end.
void UIManager::CloseUI(Handle<ui_base> ui) {
    // Copied because it is still read after the window has been destroyed.
    const UIWindowInfo info = ui->uiWindowInfo;
    const bool isUnit = info.uiType == UIType::Unit;
    if (ui->closed_ || (!isUnit && info.closeActionType == UICloseActionType::DontClose))
        return;
    // Set first, so that a second CloseUI for this window, called from Show or OnClosed, returns
    // at once.
    ui->closed_ = true;

    if (info.uiType == UIType::Sub)
        ui->parentWindow_->RemoveChild(ui);
    else if (!isUnit)
        Unstack(info.uiType == UIType::Main ? uiList : modalPopupList, ui);
    Destroy(ui->Object());
    ui->OnClosed();

    if (!isUnit && info.closeActionType == UICloseActionType::CloseAndJumpToUI)
        OpenUiWithPath(info.closeAndJumpUIpath, true);
    RefreshCameraCullMask();
    if (!isUnit)
        RefreshCanvas();
}

void UIManager::Unstack(std::vector<Handle<ui_base>>& stack, Handle<ui_base> ui) {
    const UIHideBeforeUIType hiding = ui->uiWindowInfo.hideBeforeUIType;
    const auto place = std::ranges::find(stack, ui);
    if (hiding != UIHideBeforeUIType::Leave && place != stack.end() && place != stack.begin()) {
        // A closed window must leave its stack whatever the one behind it does on being shown.
        const Handle<ui_base> behind = *std::prev(place);
        Guarded([&] {
            if (hiding == UIHideBeforeUIType::HideBeforeAll)
                ui->UnHideAllBeforeUI();
            else
                behind->Show(true);
        });
    }
    std::erase(stack, ui);
    if (!uiList.empty())
        RefreshUIResourceInfo();
}

// RefreshCanvas does nothing while the flag is set, so an operation can open and close several
// windows without a pass over the layers for each. The flag is released on an exception too, or
// the layers would stay as they are.
void UIManager::WithOneCanvasRefresh(const Action& operation) {
    const auto release = [this] {
        preventRefreshCanvas_ = false;
        RefreshCanvas();
    };
    preventRefreshCanvas_ = true;
    try {
        operation();
    } catch (...) {
        release();
        throw;
    }
    release();
}

void UIManager::OpenUiWithPath(const std::string& path, bool noTransition) {
    WithOneCanvasRefresh([&] { LoggingErrors([&] { FollowPath(path, noTransition); }); });
}

// Keeps the windows that both paths start with. From a, b, c to "a/d/e" shared is 1: c and b are
// closed, then d and e are opened, and only e, the last, may use its transition.
void UIManager::FollowPath(const std::string& path, bool noTransition) {
    if (path == "ui_main with sub") {
        CloseUiUntil("");
        OpenMainUI(true, true, true);
        return;
    }
    const std::vector<std::string> wanted = StringExtensions::Split(path, '/', StringExtensions::EmptyParts::Drop);
    const std::vector<std::string> current = GetCurrentPath();
    const size_t shared = std::ranges::mismatch(wanted, current).in1 - wanted.begin();
    for (size_t i = shared; i < current.size() && !uiList.empty(); ++i)
        CloseUI(uiList.back());
    for (size_t i = shared; i < wanted.size(); ++i)
        OpenUI(wanted[i], noTransition || i + 1 < wanted.size());
}

void UIManager::CloseUiUntil(const std::string& uiName) {
    WithOneCanvasRefresh([&] {
        // The count allows one attempt for each window present at the start, so one that refuses
        // to close cannot keep the loop going for ever.
        for (size_t left = uiList.size(); left > 0 && !uiList.empty(); --left) {
            if (uiList.back()->uiWindowInfo.uiName == uiName)
                break;
            CloseUI(uiList.back());
        }
    });
}

void UIManager::OpenMainUI(bool top, bool left, bool right) {
    Handle<ui_sub_top> bar;
    const Action open = [&] {
        // Comes first, because a sub window opened without a parent attaches to the last window of
        // uiList.
        OpenUI("ui_main");
        if (left)
            OpenUI("ui_sub_left");
        if (right)
            OpenUI("ui_sub_right");
        if (top)
            bar = Open<ui_sub_top>();
    };
    WithOneCanvasRefresh([&] { LoggingErrors(open); });
    CaptureAndBlurUI::PrepareCapture();

    if (bar)
        bar->SetUIResourceInfoByUIName("ui_main");
    else if (GameConfigData::Instance().debugTopUI)
        Log::Error("OpenMainUI: ui_sub_top is null");
}

void UIManager::RefreshCanvas() {
    if (preventRefreshCanvas_)
        return;
    // Layers are judged by the two stacks and their children alone; unit windows are in neither
    // and wake no layer.
    LayerFlags used{};
    for (const auto* stack : {&uiList, &modalPopupList})
        for (const Handle<ui_base>& ui : *stack)
            MarkLayers(*ui, used);
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].canvas)
            layers_[i].canvas->SetActive(used[i]);
}

void UIManager::RefreshCameraCullMask() const {
    const Handle<CameraManager> cameras = CameraManager::Instance;
    // A battle that holds the view, or an open ui_screenshot, overrules the windows that would
    // switch it off.
    const bool off = !HoldsTheView(battleOnlyMode) && (SwitchesViewOff(uiList) || SwitchesViewOff(modalPopupList)) &&
                     !GetLatestUI("ui_screenshot");
    // Acts only on a change, so the mask is not zeroed or reverted twice in a row.
    if (!cameras || off == cameras->IsCullingMaskZero())
        return;
    if (off)
        cameras->ChangeCullingMask(0);
    else
        cameras->RevertCullingMask();
}

void UIManager::RefreshByTutorial(bool callInTutorial, bool callInTutorialAction) {
    // Walks a copy, as a window may open or close others during its refresh.
    for (const Handle<ui_base>& ui : std::vector(uiList))
        ui->RefreshByTutorial(callInTutorial, callInTutorialAction);
}

void UIManager::OpenUIWithTransition(const std::string& uiName) {
    OpenUIWithTransition([uiName] { Instance->OpenUI(uiName); });
}

void UIManager::OpenUIWithTransition(Action action) {
    if (!GetLatestUI(kCloudTransition))
        OpenUI(kCloudTransition)->SetTransitionAction(std::move(action));
}

void UIManager::OpenChatUI() {
    if (GetLatestUI("ui_guild_main"))
        TableRow("ui_chat").hideBeforeUIType = UIHideBeforeUIType::Leave;
    OpenUI("ui_chat");
}

void UIManager::HideAllUI() {
    OpenUI(kWatchingNotice);
    isUIHidden_ = true;
}

void UIManager::ShowAllUI() {
    if (const Handle<ui_base> latest = GetLatestUI(); latest && latest->uiWindowInfo.uiName == kWatchingNotice)
        CloseUI(latest);
    isUIHidden_ = false;
}

void UIManager::ForceSetLastUI(Handle<ui_base> ui) {
    if (std::erase(uiList, ui) > 0)
        uiList.push_back(ui);
}

// Changes the table, so it holds for windows opened from now on, not for those already open.
void UIManager::SetSuddenPopupType(const std::string& uiName) {
    TableRow(uiName).isSuddenPopup = true;
}

// OpenUI opens these children only for a main window, in the order in which they were added. Both
// names must be in the table.
void UIManager::AddAutoOpenChild(const std::string& uiName, const std::string& childUiName) {
    TableRow(uiName).autoOpenChildren.push_back(TableRow(childUiName));
}

} // namespace velmora
