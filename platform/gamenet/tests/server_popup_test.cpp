// The server popup record, the common popup's buttons and the allow-listed methods.
#include <gtest/gtest.h>

#include "tolvi/core/engine.h"
#include "tolvi/core/object.h"
#include "tolvi/gamenet/popup_methods.h"
#include "tolvi/gamenet/server_popup.h"
#include "tolvi/testkit/log_capture.h"

namespace tolvi::gamenet {
namespace {

// Checks the path of a server popup from JSON text to a button's action. The text is read into a
// record, planButtons turns the record into buttons or a stated problem, and PopupMethods runs a
// button's method by name if that name was registered. This helper serves the first two steps: a
// failed read marks the test as failed but returns a default record, so the caller carries on.
ServerPopupData read(const std::string& text) {
  auto r = json::read<ServerPopupData>(text, kServerPopupReadOptions);
  EXPECT_TRUE(r) << r.error();
  return r ? *r : ServerPopupData{};
}

TEST(GamenetServerPopup, TheRecordReadsLenientlyInBothForms) {
  // The odd spellings are deliberate: Button_Text must still fill button_text, and the number 7 in
  // it becomes the text "7". Leniency ends at scalars of the wrong kind, where "2" for a count and
  // 1 for a flag leave the defaults 0 and false.
  const ServerPopupData full = read(R"({"isPopup":true,"popupType":"commonPopup","title":"T","message":"M","buttonCounts":"2",)"
                                    R"("Button_Text":["A",7],"button_methods":["X","Y"],"showLoader":1})");
  EXPECT_TRUE(full.isPopup);
  EXPECT_EQ(full.popupType, "commonPopup");
  EXPECT_EQ(full.buttonCounts, 0) << "a text where a number belongs keeps the default";
  EXPECT_EQ(full.button_text.size(), 2u);
  EXPECT_EQ(full.button_text[1], "7");
  EXPECT_FALSE(full.button_color.has_value());
  EXPECT_FALSE(full.showLoader);
  const ServerPopupData reduced = read(R"({"isPopup":true,"popupType":"commonPopup","message":"Bye","action":"quit"})");
  EXPECT_EQ(reduced.message, "Bye");
  EXPECT_EQ(reduced.action, "quit");
  // A missing title is told apart from one that was sent, rather than simply reading as empty
  // text.
  EXPECT_TRUE(reduced.title.absent());
}

TEST(GamenetServerPopup, TheCommonPopupsButtons) {
  struct Case {
    const char* what;
    std::string popup;
    // These lists run parallel, one entry per button. Only the length of texts is checked before
    // indexing, so a new case must give looks and methods the same length.
    std::vector<std::string> texts, looks, methods;
    // True in the cases with one or two buttons, even when a list turns out too short; false for
    // none, three or an impossible count.
    bool wired;
    std::string problem;
  };
  const Case cases[] = {
      {"two without colours: red then green",
       R"({"buttonCounts":2,"button_text":["Exit","Go"],"button_methods":["ExitBtnClick","Reconnect"]})",
       {"Exit", "Go"}, {"red", "green"}, {"ExitBtnClick", "Reconnect"}, true, ""},
      {"one with its colour", R"({"buttonCounts":1,"button_text":["Ok"],"button_color":["green"],"button_methods":["X"]})",
       {"Ok"}, {"green"}, {"X"}, true, ""},
      {"three show and none is wired", R"({"buttonCounts":3,"button_text":["A","B","C"]})", {"A", "B", "C"}, {"", "", ""},
       {"", "", ""}, false, ""},
      {"none", R"({"buttonCounts":0})", {}, {}, {}, false, ""},
      {"more than the popup has", R"({"buttonCounts":4,"button_text":["A","B","C","D"]})", {}, {}, {}, false,
       "buttonCounts 4 is more than the popup's 3 buttons"},
      {"a negative count", R"({"buttonCounts":-1})", {}, {}, {}, false, "buttonCounts -1 is no count of buttons"},
      {"too few texts", R"({"buttonCounts":2,"button_text":["A"],"button_methods":["X","Y"]})", {}, {}, {}, true,
       "button_text has no entry 1"},
      {"too few colours", R"({"buttonCounts":2,"button_text":["A","B"],"button_color":["red"],"button_methods":["X","Y"]})", {},
       {}, {}, true, "button_color has no entry 1"},
      {"too few methods", R"({"buttonCounts":1,"button_text":["A"]})", {}, {}, {}, true, "button_methods has no entry 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The 3 is how many buttons the popup has, so a count of 4 is refused. Entries are counted
    // from zero: two buttons with the single text "A" lack entry 1. Colours may be left out
    // altogether, but a list that is given must cover every button.
    const PopupButtonPlan plan = planButtons(read(c.popup), 3);
    EXPECT_EQ(plan.problem, c.problem);
    EXPECT_EQ(plan.wired, c.wired);
    if (!plan.ok()) continue;
    ASSERT_EQ(plan.buttons.size(), c.texts.size());
    for (std::size_t i = 0; i < plan.buttons.size(); ++i) {
      EXPECT_EQ(plan.buttons[i].text, c.texts[i]);
      EXPECT_EQ(plan.buttons[i].look, c.looks[i]);
      EXPECT_EQ(plan.buttons[i].method, c.methods[i]);
    }
  }
}

class Popups : public core::Component {
 public:
  // The component is the owner to which pending calls are tied, and the text is the prefix of the
  // log line for a refused name.
  PopupMethods methods{*this, "Popups || PopupButtonClick"};
};

TEST(GamenetPopupMethods, AListedNameRunsOnTheNextFrameAndNoOtherRunsAtAll) {
  testkit::LogCapture log;
  core::Engine engine;
  auto* popups = core::Object::create("Popups")->addComponent<Popups>();
  std::vector<std::string> ran;
  popups->methods.add("Reconnect", [&] { ran.push_back("Reconnect"); });
  popups->methods.add("ExitBtnClick", [&] { ran.push_back("ExitBtnClick"); });
  engine.stepFrame(0.016);

  // True means the name is registered and its call is queued; the handler itself runs in the next
  // stepFrame.
  EXPECT_TRUE(popups->methods.call("Reconnect"));
  EXPECT_TRUE(ran.empty()) << "not before the next frame";
  engine.stepFrame(0.016);
  EXPECT_EQ(ran, std::vector<std::string>{"Reconnect"});

  // Names must match exactly, case included: "reconnect" is refused although "Reconnect" is
  // registered, and so is an empty name.
  for (const char* name : {"OnClickQuite", "reconnect", ""}) EXPECT_FALSE(popups->methods.call(name));
  engine.stepFrame(0.016);
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_TRUE(log.contains("Popups || PopupButtonClick || OnClickQuite is not an operation a server popup may call; ignored"));

  popups->methods.call("ExitBtnClick");
  // The call is still pending when its owner goes. The popups pointer is invalid from here on, so
  // the check below reads only the local list, which still holds the one earlier "Reconnect".
  core::destroyImmediate(&popups->object());
  engine.stepFrame(0.016);
  EXPECT_EQ(ran.size(), 1u) << "a destroyed owner takes the pending call with it";
}

}  // namespace
}  // namespace tolvi::gamenet
