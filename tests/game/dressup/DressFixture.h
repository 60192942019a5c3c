/*
 * Sets up a running dress panel for tests and gives them short ways to act on it and read its
 * state. SetUp prepares the data path, preferences, singletons, canvas and tables, and starts
 * recording events; a test then opens the panel itself, since SetUp does not. Taps go through the
 * driver by node path, while Choose calls the cell directly. Most readers look into the
 * dictionaries of the shared GameManager, so they reflect the live game state and need the panel
 * to have filled it.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameManager.h"
#include "game/data/AssetBundleLoader.h"
#include "game/data/CommonData.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/data/PrefsStore.h"
#include "game/data/TableManager.h"
#include "game/dressup/BigEquipTypeContent.h"
#include "game/dressup/DressPanel.h"
#include "game/data/PictureQueue.h"
#include "game/dressup/DressUpMananger.h"
#include "game/dressup/LittleItem.h"
#include "game/dressup/LittleTypeContent.h"
#include "game/dressup/MakeUpMask.h"
#include "game/dressup/MakeUpToolsItemState.h"
#include "game/dressup/MenuBigEquipItem.h"
#include "game/dressup/Role.h"
#include "game/framework/Callback.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/guide/GuideCtr.h"
#include "tests/game/GameFixture.h"

#include <string>
#include <vector>

namespace mirel::testing {

// What the start-up component does for presses: every primary press is announced first.
class PressAnnouncer : public Component {
protected:
    void Update() override {
        // Depends only on button 0 going down and not on what lies under the pointer, so listeners
        // also hear presses that hit no control.
        if (Input::GetMouseButtonDown(0)) EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
    }
};

// The events the dress panel's parts raise, as heard by a test.
struct HeardEvents {
    std::vector<bool> makeUpContentAni;
    std::vector<BigEquipType> switchMakeUpTool;
    // Holds IDs instead of item pointers, so a recorded entry stays readable whatever happens to
    // the item. The item must not be null, as its ID is read during the broadcast.
    std::vector<int> lipstickTool;
    // The event carries no value, so it is only counted.
    int previewState = 0;

    // Each callback is bound to this object plus the address of the field it fills; that pair is
    // what Stop uses to find it again. The lambdas write into this object, so it must stay at the
    // same address until Stop has run.
    void Listen() {
        EventCenter::AddListener(GameEventType::MakeUpContentAni,
                                 Callback<bool>::Bind(this, &makeUpContentAni, [this](bool on) { makeUpContentAni.push_back(on); }));
        EventCenter::AddListener(GameEventType::SwitchMakeUpTool,
                                 Callback<BigEquipType>::Bind(this, &switchMakeUpTool,
                                                              [this](BigEquipType t) { switchMakeUpTool.push_back(t); }));
        EventCenter::AddListener(GameEventType::LipstickTool,
                                 Callback<GameItemBase*>::Bind(this, &lipstickTool,
                                                               [this](GameItemBase* item) { lipstickTool.push_back(item->ID); }));
        EventCenter::AddListener(GameEventType::PreViewState, Callback<>::Bind(this, &previewState, [this] { ++previewState; }));
    }
    // The empty lambdas are never called. They only complete a callback with the same owner and
    // field address as in Listen, so an event added there needs its matching line here.
    void Stop() {
        EventCenter::RemoveListener(GameEventType::MakeUpContentAni, Callback<bool>::Bind(this, &makeUpContentAni, [](bool) {}));
        EventCenter::RemoveListener(GameEventType::SwitchMakeUpTool,
                                    Callback<BigEquipType>::Bind(this, &switchMakeUpTool, [](BigEquipType) {}));
        EventCenter::RemoveListener(GameEventType::LipstickTool, Callback<GameItemBase*>::Bind(this, &lipstickTool, [](GameItemBase*) {}));
        EventCenter::RemoveListener(GameEventType::PreViewState, Callback<>::Bind(this, &previewState, [] {}));
    }
    // Assigns over the content while the object stays where it is, so the listeners remain bound
    // and keep recording.
    void Clear() { *this = HeardEvents{}; }
};

// The shipped tables, texts and pictures, a fresh preference store, the panel manager on the
// canvas root and a press announcer; the guide is off unless a test turns it on.
class DressTest : public GameTest {
public:
    // Null when the controller has no such panel or it is of another type.
    static DressPanel* Panel() { return dynamic_cast<DressPanel*>(PanelController::Instance()->Get(DressPanel::kPanelName)); }

protected:
    void SetUp() override {
        GameTest::SetUp();
        Application::SetDataPath(Scratch());
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(PlayerPrefs::Open(Scratch()));
        ResetSingletons();
        UISystem::Get().CreateCanvasRoot(0);
        ASSERT_TRUE(CommonData::Instance()->LoadTables());
        LanguageManager::Instance()->Init();
        LoaderManager::Instance()->loader = std::make_unique<AssetBundleLoader>();
        PanelController::Instance()->Init();
        GameObject::Create("PressAnnouncer")->AddComponent<PressAnnouncer>();
        PlayerPrefsData::SetIsGuide(false);
        // Comes last, so nothing raised during the set-up is recorded. Events from opening the
        // panel are, and a test that does not want them calls heard.Clear().
        heard.Listen();
    }
    void TearDown() override {
        // The callbacks point into this fixture, so they are removed before anything else is taken
        // down.
        heard.Stop();
        GameTest::TearDown();
        ResetSingletons();
        // Closed after the singletons are reset, so the store is still open while they go away.
        PlayerPrefs::Close();
        Application::SetDataPath({});
    }
    static void ResetSingletons() { SingletonRegistry::ResetAll(); }

    // Opens the dress panel for a theme and lets its first frame run.
    DressPanel* OpenFirstFrame(int theme = 103) {
        GameManager::Instance()->themeID = theme;
        Frames(1);  // the canvas takes the screen's size on its first frame
        PanelController::Instance()->Open<DressPanel>();
        Frames(1);
        return Panel();
    }
    // Opens the dress panel and lets the pictures that come after the opening arrive.
    DressPanel* Open(int theme = 103) {
        DressPanel* panel = OpenFirstFrame(theme);
        // Stops as soon as the queue is empty. The bound of 600 frames keeps a queue that never
        // drains from looping here forever.
        for (int i = 0; i < 600 && !PictureQueue::Instance()->empty(); ++i) Frames(1);
        // Test frames take no time, the decoding threads do: what is still decoding is waited for.
        PictureQueue::Instance()->Flush();
        EXPECT_TRUE(PictureQueue::Instance()->empty());
        return panel;
    }
    void Close() {
        PanelController::Instance()->Close(DressPanel::kPanelName);
        Frames(1);
    }

    static GameManager* GM() { return GameManager::Instance(); }
    static LittleItem* Cell(int id) { return DressUpMananger::CellOf(id); }
    static MenuBigEquipItem* MenuCell(BigEquipType t) {
        // Uses find because operator[] would insert an empty entry into the shared dictionary. A
        // category without a cell gives null, which tests that dereference the result directly
        // must rule out.
        auto it = GM()->dic_MenuBigEquipItem.find(t);
        return it == GM()->dic_MenuBigEquipItem.end() ? nullptr : it->second;
    }
    static LittleTypeContent* List(BigEquipType t) {
        auto it = GM()->dic_LittleEquipTypeContent.find(t);
        return it == GM()->dic_LittleEquipTypeContent.end() ? nullptr : it->second;
    }
    // The player's choice of an item, as a tap on its cell does it.
    static void Choose(int id) {
        // Calls the handler without pointer or hit test, so the cell need not be on screen. A
        // missing cell is recorded as a failure and the test goes on.
        if (LittleItem* cell = Cell(id)) cell->OnClick();
        else ADD_FAILURE() << "item " << id << " has no cell in this theme";
    }
    // Returns 0 when nothing is worn in the category.
    static int Worn(BigEquipType t) {
        auto it = GM()->ThumbItemDic.find(t);
        return it == GM()->ThumbItemDic.end() ? 0 : it->second->ID;
    }
    static GameObject* Layer(int number) { return Role::Instance ? Role::Instance->Layer(number) : nullptr; }
    static int Pieces(int layer) {
        GameObject* l = Layer(layer);
        // A missing layer gives -1, which keeps it apart from a layer with 0 pieces.
        return l ? l->childCount() : -1;
    }
    // Refers to the live list, so changes through it reach the game. at() throws if the category
    // has no tool entry.
    static std::vector<Ref<MakeUpMask>>& PaintLayers(BigEquipType t) { return GM()->dic_Tools.at(t)->listItem; }
    static float PieceAlpha(GameObject* piece) { return piece->GetComponent<Image>()->alpha(); }
    static GameBigTypeDataBase* Record(BigEquipType t) { return DressUpMananger::CategoryRecord(t); }

    bool Tap(GameObject* node) {
        std::string error;
        bool ok = driver->Tap(node->Path(), error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    bool TapPath(const std::string& path) {
        std::string error;
        // The path is relative to the opened panel: "BG" becomes
        // "CanvasRoot/Canvas/DressPanel(Clone)/BG".
        bool ok = driver->Tap("CanvasRoot/Canvas/DressPanel(Clone)/" + path, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    HeardEvents heard;
};

}  // namespace mirel::testing
