#pragma once
// The card pop-ups (a confirmation, an information, a yes/no question): a shade over the
// screen, a box with a title and a text, and one or two buttons. The card rises into place
// once the host has shown; a tap bubbles the button, slides the card out upwards, hides the
// overlay 800 ms later and runs the button's action, before the slide-out or after the hide
// as the kind says. ConfirmPopUp, InformationPopUp and YesNoPopUp are styles of it.
//
// Once a button is tapped the pop-up takes no other tap: its answer is given, and its sequence
// runs to its end even when the back key hides the pop-up meanwhile.
#include "engine/core/Lifeline.h"
#include "game/menus/PopUpParts.h"

#include <functional>
#include <optional>

namespace menus {

using PopUpAction = std::function<void()>;

class CardPopUp {
public:
    struct ButtonStyle {
        const char* name;      // "buttonOk", "buttonYes", "buttonCancel"
        int colorKey;
        int borderKey;
        const char* labelKey;  // looked up in the chosen language
        const char* event;     // analytics event logged on a tap, or null
    };
    struct Style {
        int titleColorKey;
        double boxWidthShare;                 // of the content width
        ButtonStyle right;                    // runs onOk
        std::optional<ButtonStyle> left;      // runs onCancel
        bool playsSound;
        int64_t bubbleTime;
        bool actionBeforeSlideOut;
        shell::TimerKey timerKey;
        shell::TransitionKey transitionKey;
    };

    // isOverlay: the flag of the pop-up host, set while any pop-up shows.
    CardPopUp(PopUpServices services, const bool& isOverlay, Style style)
        : s_(services), isOverlay_(isOverlay), style_(style) {}
    virtual ~CardPopUp() = default;

    // Builds the pop-up and asks for the host; dropped whole while a pop-up shows.
    void showPopUp(const std::string& title, const std::string& text, PopUpAction onOk = {},
                   PopUpAction onCancel = {});

    // The parts of the pop-up shown last.
    std::shared_ptr<engine::Rect> mainBackground;
    std::shared_ptr<engine::RoundedRect> background;
    std::shared_ptr<engine::Text> title;
    std::shared_ptr<engine::Text> description;
    std::shared_ptr<engine::Group> rightButton;
    std::shared_ptr<engine::Group> leftButton;

private:
    // The parts of one pop-up, which its pending steps hold on to.
    struct Card {
        std::shared_ptr<engine::Group> group;
        std::shared_ptr<engine::Rect> shade;
        std::vector<std::shared_ptr<engine::DisplayObject>> moving;  // box, title, text, buttons
        double boxHeight = 0;
        bool answered = false;
    };

    std::shared_ptr<engine::Group> makeButton(const ButtonStyle& style);
    void arm(const std::shared_ptr<Card>& card, const std::shared_ptr<engine::Group>& button,
             const ButtonStyle& style, PopUpAction action);
    void rise(const std::shared_ptr<Card>& card);
    void slideOut(const std::shared_ptr<Card>& card, std::function<void()> afterHide);
    void moveTo(const std::shared_ptr<engine::DisplayObject>& part, double y, engine::TweenParams params);

    PopUpServices s_;
    const bool& isOverlay_;
    Style style_;
    engine::Lifeline lifeline_;
};

}  // namespace menus
