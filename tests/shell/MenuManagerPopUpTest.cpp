/*
 * Exercises how MenuManager opens and closes pop-ups and menus, and how it fills in the message
 * and dialog texts. The fixture builds a menu canvas, lets the scene start finish and looks up the
 * manager with its two standard pop-ups. Tests call the manager directly, then read the panel's
 * active state, its Menu's open state and the manager's flags. Pop-ups close in two steps, the
 * Menu at once and the object after a delay, so those tests advance time; menus switch off within
 * the call.
 */
#include "tests/shell/MenuSceneSupport.h"
#include "tests/support/CaseNames.h"

namespace {

using engine::GameObject;
using shell::Menu;
using shell::MenuManager;

class MenuManagerPopUpTest : public ShellTest {
protected:
    MenuManagerPopUpTest() : ShellTest({{"Scene", [] { menutest::MenuCanvas(); }}, {"Level", BuildLevel}}) {
        engine_.Start();
        Frames(2);  // past the scene start, which clears the pop-up flags
        Find();
    }
    // The canvas for the Level scene also has a plasters pop-up, registered with the manager, and
    // a video pop-up that can open over it.
    static void BuildLevel() {
        MenuManager* manager = menutest::MenuCanvas();
        engine::Transform* t = manager->transform();
        manager->plastersPopup = menutest::Panel(t, "PopUps/Plasters");
        menutest::Panel(t, "PopUps/VideoNotAvailable");
    }
    // Must run again after a scene load, since the old pointers refer to objects of the scene that
    // was left.
    void Find() {
        manager = GameObject::Find("Canvas")->GetComponent<MenuManager>();
        message = Below("PopUps/PopUpMessage");
        dialog = Below("PopUps/PopUpDialog");
    }
    GameObject* Below(const std::string& path) const { return manager->transform()->Find(path)->gameObject(); }
    std::string TextAt(const std::string& path) const { return Below(path)->GetComponent<engine::Text>()->text(); }
    static bool IsOpen(GameObject* panel) { return panel->GetComponent<Menu>()->IsOpen(); }

    MenuManager* manager = nullptr;
    GameObject* message = nullptr;
    GameObject* dialog = nullptr;
};

TEST_F(MenuManagerPopUpTest, ShowingAPopUpOpensItAndLogsTheFlagsItFound) {
    manager->ShowPopUpMenu(message);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_TRUE(IsOpen(message));
    EXPECT_EQ(manager->currentPopUpMenu.get(), message->GetComponent<Menu>());
    EXPECT_TRUE(manager->popupOpened);
    EXPECT_TRUE(Logged("PopUpMessage"));
    EXPECT_TRUE(Logged("popupOpened: False"));
    EXPECT_TRUE(Logged("popupFullyOpened: False"));
    // The flags are logged as they were before the call changes them: the first opening logs
    // False, and this one logs True because the message is still open.
    manager->ShowPopUpMenu(dialog);
    EXPECT_TRUE(Logged("popupOpened: True"));
}

TEST_F(MenuManagerPopUpTest, JustShowOpensWithoutLogOrFlag) {
    // Start-up may have logged something, so the record is emptied first to make the final empty
    // check meaningful.
    engine::Debug::ClearRecord();
    manager->JustShowPopUpMenu(dialog);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_FALSE(manager->popupOpened);
    EXPECT_TRUE(engine::Debug::Record().empty());
}

struct CloseCase {
    const char* name;
    double seconds;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }
class PopUpCloseTimingTest : public MenuManagerPopUpTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(PopUpCloseTimingTest, PopUpStaysActiveUntilItsCloseTimeHasPassed) {
    // The panel's name is the input here, because the close delay depends on it.
    GameObject* popUp = menutest::Panel(manager->transform(), std::string("PopUps/") + GetParam().name);
    manager->ShowPopUpMenu(popUp);
    manager->ClosePopUpMenu(popUp);
    EXPECT_FALSE(IsOpen(popUp));
    // For a 0.2 s delay this stops at 0.19 s, with the Menu closed but the object and the flag
    // still on. The next frame completes the close, which pins the delay to within a frame.
    Seconds(GetParam().seconds - 0.01);
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_TRUE(manager->popupOpened);
    Frames(1);
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_FALSE(manager->popupOpened);
    EXPECT_FALSE(manager->popupFullyOpened);
}

INSTANTIATE_TEST_SUITE_P(Names, PopUpCloseTimingTest,
                         ::testing::Values(CloseCase{"NailPanel", 0.2}, CloseCase{"LeftNailPanel2", 0.2},
                                           CloseCase{"PopUpShop", 0.3}),
                         CaseName());

TEST_F(MenuManagerPopUpTest, ShowingAPopUpAgainCancelsItsPendingClose) {
    manager->ShowPopUpMenu(message);
    manager->ClosePopUpMenu(message);
    // Closing twice must not leave a second timer behind. Both closes are due within 0.3 s, so
    // showing again at 0.1 s and waiting 0.5 s more passes the moment when either would have
    // switched the object off.
    manager->ClosePopUpMenu(message);
    Seconds(0.1);
    manager->ShowPopUpMenu(message);
    Seconds(0.5);
    EXPECT_TRUE(message->activeSelf());
    EXPECT_TRUE(IsOpen(message));
    EXPECT_TRUE(manager->popupOpened);
    manager->ClosePopUpMenu(message);
    Seconds(0.3);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(MenuManagerPopUpTest, InLevelClosingAVideoPopUpOverThePlastersKeepsThePlasters) {
    engine::SceneManager::LoadScene("Level");
    Frames(3);
    Find();
    GameObject* plasters = manager->plastersPopup.get();
    GameObject* video = Below("PopUps/VideoNotAvailable");
    manager->ShowPopUpMenu(plasters);
    manager->ShowPopUpMenu(video);
    manager->ClosePopUpMenu(video);
    Seconds(0.3);
    EXPECT_FALSE(video->activeSelf());
    // With the video gone the plasters become the current pop-up again and popupOpened stays true;
    // closing the plasters as well is what clears it.
    EXPECT_EQ(manager->currentPopUpMenu.get(), plasters->GetComponent<Menu>());
    EXPECT_TRUE(manager->popupOpened);

    manager->ClosePopUpMenu(plasters);
    Seconds(0.3);
    EXPECT_FALSE(manager->popupOpened);
}

TEST_F(MenuManagerPopUpTest, MissingArgumentsAreLoggedAndSkipped) {
    manager->ShowPopUpMenu(nullptr);
    manager->JustShowPopUpMenu(nullptr);
    manager->ClosePopUpMenu(nullptr);
    manager->ShowMenu(nullptr);
    manager->CloseMenu(nullptr);
    manager->EnableObject(nullptr);
    manager->DisableObject(nullptr);
    // Forty frames give delayed work time to run, so an error raised later than the call itself
    // would be caught too.
    Frames(40);
    EXPECT_THAT(Errors(), ::testing::IsEmpty());
    EXPECT_TRUE(Logged("ShowPopUpMenu: no pop-up given"));
    EXPECT_TRUE(Logged("ShowMenu: no menu given"));
}

TEST_F(MenuManagerPopUpTest, ShowMenuClosesThePreviousMenuAtOnce) {
    GameObject* first = menutest::Panel(manager->transform(), "Menus/First");
    GameObject* second = menutest::Panel(manager->transform(), "Menus/Second");
    manager->ShowMenu(first);
    EXPECT_TRUE(Logged("ShowMwnu   First"));
    manager->ShowMenu(second);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(first->GetComponent<Menu>()->IsOpen());
    EXPECT_TRUE(IsOpen(second));
    EXPECT_EQ(manager->currentMenu.get(), second->GetComponent<Menu>());
    manager->CloseMenu(second);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(Logged("CloseMenu"));
}

TEST_F(MenuManagerPopUpTest, MessageTextsAreWrittenAndTheMessageOpens) {
    manager->ShowPopUpMessageTitleText("Only the title");
    EXPECT_FALSE(message->activeSelf());
    manager->ShowPopUpMessage("Oops", "No video right now");
    EXPECT_EQ(TextAt("PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"), "Oops");
    EXPECT_EQ(TextAt("PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"),
              "No video right now");
    EXPECT_TRUE(IsOpen(message));
}

TEST_F(MenuManagerPopUpTest, DialogMessageFillsAndOpensTheDialog) {
    manager->ShowPopUpDialogCustomMessageText("Leave the game?");
    EXPECT_EQ(TextAt("PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"), "Leave the game?");
    EXPECT_TRUE(IsOpen(dialog));
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(MenuManagerPopUpTest, MessageOperationsWithoutTheMessagePopUpOpenNothing) {
    // The message pointer dangles after this, so the test goes on through the manager alone.
    engine::Object::DestroyImmediate(message);
    manager->ShowPopUpMessage("a", "b");
    manager->ShowPopUpMessageCustomMessageText("b");
    EXPECT_FALSE(manager->popupOpened);
    EXPECT_TRUE(Logged("MenuManager: no \"PopUps/PopUpMessage\" below \"Canvas\""));
}

TEST_F(MenuManagerPopUpTest, MenuPanelsFillTheirAnchorsAndCanSwitchThemselvesOff) {
    auto* rect = dynamic_cast<engine::RectTransform*>(message->transform());
    rect->SetSizeDelta({120, 80});  // laid out off its anchors
    ASSERT_NE(rect->offsetMin(), engine::Vector2(0, 0));
    manager->ShowPopUpMenu(message);  // the panel's first activation creates its Menu
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
    ASSERT_TRUE(message->GetComponent<Menu>()->CallMethod("ResetObject"));
    EXPECT_FALSE(message->activeSelf());
    manager->ShowPopUpMenu(dialog);
    // ResetObject switched off the Menu's own object. This call names another object, and it works
    // although the caller's own object is already inactive.
    ASSERT_TRUE(message->GetComponent<Menu>()->CallMethod("DisableObject", std::string("PopUpDialog")));
    EXPECT_FALSE(dialog->activeSelf());
}

}  // namespace
