/*
 * Drives the editor's preset browser through EditorFixture: the menu from buildPresetMenu, the
 * presets button that pops it up, the previous and next buttons, the A/B and copy buttons, and the
 * label and currentPreset index the editor keeps. Menus are driven by sending key presses straight
 * to the innermost modal component. The message loop runs only after a choice or dismissal, so
 * that the result can be delivered. After each choice, expectPresetApplied checks that the
 * editor's index, label, parameter values and the presetIdx property all agree. TearDown closes
 * any menu left open before the fixture tears down.
 */
#include "EditorFixture.h"
#include "editor/PresetMenu.h"
#include "presets/PresetApplication.h"
#include "presets/PresetBank.h"

#include <limits>

namespace
{
std::vector<float> currentValues (VantorSynthProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

// Processes pending messages for the given time, so menu results and other queued callbacks can
// run.
void runMessageLoop (int milliseconds = 30)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// An open pop-up menu takes the keyboard as the innermost modal window; keys go to it as the
// system would deliver them. No message loop may run between opening a menu and choosing from
// it: under Xvfb no window has the focus, and a menu soon closes itself when its process seems
// to be in the background.
juce::Component* openMenu()
{
    // Null when nothing is modal; the tests use this to check that a menu has closed.
    return juce::Component::getCurrentlyModalComponent();
}

void pressKey (int keyCode)
{
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    // Calls keyPressed directly rather than going through the windowing system, so the result does
    // not depend on focus.
    menu->keyPressed (juce::KeyPress (keyCode));
}

// Down to "Essentials", right into it (its first item, "Init"), down to "Growl Bass".
void highlightGrowlBass()
{
    pressKey (juce::KeyPress::downKey);
    pressKey (juce::KeyPress::rightKey);
    pressKey (juce::KeyPress::downKey);
}
} // namespace

struct PresetBrowser : public EditorFixture
{
    void TearDown() override
    {
        // A failed test must not leave a menu open over the next one.
        juce::PopupMenu::dismissAllActiveMenus();
        runMessageLoop (10);
        EditorFixture::TearDown();
    }

    void click (juce::Button& button)
    {
        // A press then a release at the button's centre, using the fixture's pointer helpers.
        pressAt (centreOf (button));
        releaseAt (centreOf (button));
    }

    void expectPresetApplied (int index)
    {
        EXPECT_EQ (editor->currentPreset, index);
        EXPECT_EQ (editor->presetLabel.getText(), juce::String (getFactoryPresets()[static_cast<size_t> (index)].name));
        // Parameter values are compared in normalised form against the listing for that index.
        EXPECT_EQ (currentValues (processor), factoryPresetParameterValues (processor, index));
        EXPECT_EQ (processor.apvts.state["presetIdx"], juce::var (index));
    }
};

TEST_F (PresetBrowser, MenuHoldsEveryBankWithItsPresetsAndTicksTheCurrentOne)
{
    // Presets per bank, in menu order; they add up to 145: 15+25+15+15+20+15+15+15+10.
    const int expectedCounts[] { 15, 25, 15, 15, 20, 15, 15, 15, 10 };
    const auto& presets = getFactoryPresets();

    // The first, second, a middle and the last index, so ticking is checked at both ends of the
    // table.
    for (const int current : { 0, 1, 77, 144 })
    {
        SCOPED_TRACE (current);
        editor->applyPreset (current);
        const auto menu = buildPresetMenu (editor->currentPreset);

        int bank = 0, nextId = 1, ticked = 0;

        // The top-level iterator visits only the banks; each bank must carry a submenu.
        for (juce::PopupMenu::MenuItemIterator banks (menu); banks.next(); ++bank)
        {
            const auto& bankItem = banks.getItem();
            ASSERT_LT (bank, 9);
            EXPECT_EQ (bankItem.text, juce::String (getPresetBanks()[static_cast<size_t> (bank)].name));
            EXPECT_TRUE (bankItem.isEnabled);
            ASSERT_NE (bankItem.subMenu, nullptr);
            EXPECT_EQ (bankItem.subMenu->getNumItems(), expectedCounts[bank]);

            for (juce::PopupMenu::MenuItemIterator items (*bankItem.subMenu); items.next(); ++nextId)
            {
                const auto& item = items.getItem();
                // nextId is not reset per bank: item IDs run from 1 to 145 across all banks,
                // always the preset index plus one.
                EXPECT_EQ (item.itemID, nextId);
                EXPECT_EQ (item.text, juce::String (presets[static_cast<size_t> (nextId - 1)].name));
                EXPECT_TRUE (item.isEnabled);
                // Only the current preset's item is ticked; the count below confirms there is
                // exactly one.
                EXPECT_EQ (item.isTicked, nextId - 1 == current) << item.text;
                ticked += item.isTicked ? 1 : 0;
            }
        }

        EXPECT_EQ (bank, 9);
        EXPECT_EQ (nextId - 1, 145);
        EXPECT_EQ (ticked, 1);
    }

    const auto menu = buildPresetMenu (0);
    // The second argument makes the iterator descend into submenus, so the second item it visits
    // is the first entry of "Essentials".
    juce::PopupMenu::MenuItemIterator everything (menu, true);
    ASSERT_TRUE (everything.next() && everything.next());  // "Essentials", then its first item
    EXPECT_EQ (everything.getItem().itemID, 1);
    EXPECT_EQ (everything.getItem().text, "Init");
}

TEST_F (PresetBrowser, ShowsItsMenuAtTheButtonInTheWindowsLookAndAppliesTheChoice)
{
    // The editor must be on screen for its menu to open.
    putOnScreen();
    click (editor->presetsButton);

    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (&menu->getLookAndFeel(), &editor->lookAndFeel);
    EXPECT_EQ (menu->findColour (juce::PopupMenu::backgroundColourId), ThemePalette::control);

    const auto button = editor->presetsButton.getScreenBounds();
    const auto shown = menu->getScreenBounds();
    // An 8-pixel tolerance; the menu may open below the button or, if there is no room, above it.
    EXPECT_NEAR (shown.getX(), button.getX(), 8);
    EXPECT_TRUE (std::abs (shown.getY() - button.getBottom()) <= 8 || std::abs (shown.getBottom() - button.getY()) <= 8)
        << shown.toString() << " against the button at " << button.toString();

    highlightGrowlBass();
    // After the right key, the bank's submenu is the innermost modal component.
    EXPECT_NE (openMenu(), menu);  // the bank's own menu
    EXPECT_EQ (&openMenu()->getLookAndFeel(), &editor->lookAndFeel);
    pressKey (juce::KeyPress::returnKey);
    // The choice is delivered through the message loop, so it must run before the checks.
    runMessageLoop();

    EXPECT_EQ (openMenu(), nullptr);
    expectPresetApplied (1);
    EXPECT_EQ (editor->presetLabel.getText(), "Growl Bass");
}

TEST_F (PresetBrowser, DismissingTheMenuChangesNothing)
{
    putOnScreen();
    editor->applyPreset (42);
    // Changed after the preset so values differ from its table; a dismissal that applied anything
    // would overwrite this value.
    processor.apvts.getParameter ("f_cut")->setValueNotifyingHost (0.123f);
    const auto before = currentValues (processor);

    click (editor->presetsButton);
    pressKey (juce::KeyPress::downKey);
    pressKey (juce::KeyPress::escapeKey);
    runMessageLoop();

    EXPECT_EQ (openMenu(), nullptr);
    EXPECT_EQ (currentValues (processor), before);
    EXPECT_EQ (editor->currentPreset, 42);
    EXPECT_EQ (processor.apvts.state["presetIdx"], juce::var (42));
}

TEST_F (PresetBrowser, AChoiceMadeAfterTheWindowClosedReachesNothing)
{
    // A host may close the window while its menu is open; the menu stays up, and what is
    // chosen from it afterwards must not reach the editor that is gone.
    putOnScreen();
    click (editor->presetsButton);
    ASSERT_NE (openMenu(), nullptr);
    const auto before = currentValues (processor);

    // The editor is destroyed while its menu is still the modal component.
    editor.reset();
    ASSERT_NE (openMenu(), nullptr);
    highlightGrowlBass();
    pressKey (juce::KeyPress::returnKey);
    runMessageLoop();

    EXPECT_EQ (openMenu(), nullptr);
    EXPECT_EQ (currentValues (processor), before);
    // No preset was applied in this test, so any property here would have come from the late
    // choice.
    EXPECT_FALSE (processor.apvts.state.hasProperty ("presetIdx"));
    EXPECT_FALSE (processor.apvts.state.hasProperty ("presetName"));
}

TEST_F (PresetBrowser, PreviousAndNextWrapAroundTheTableFromTheWindowsOwnIndex)
{
    putOnScreen();
    ASSERT_EQ (editor->currentPreset, 0);

    // From index 0, previous wraps to 144.
    click (editor->prevButton);
    expectPresetApplied (144);
    EXPECT_EQ (editor->presetLabel.getText(), "Robot Malfunction");

    // The buttons step from the preset this window applied, not from the state's property.
    processor.apvts.state.setProperty ("presetIdx", 7, nullptr);
    click (editor->nextButton);
    expectPresetApplied (0);
    EXPECT_EQ (editor->presetLabel.getText(), "Init");

    click (editor->nextButton);
    expectPresetApplied (1);
    click (editor->prevButton);
    expectPresetApplied (0);
}

TEST_F (PresetBrowser, OpensOnThePresetTheStateNamesClampedIntoTheTable)
{
    struct Case
    {
        juce::var index, name;
        int expectedIndex;
        const char* expectedLabel;
    };

    // A void var means the property is absent. Out-of-range indices clamp to 0 or 144 (including
    // ±1e12), NaN gives 0, and the string "12" is read as 12. A stored name replaces the table's
    // name in the label, even when the index falls back to 0.
    const Case cases[] {
        { {}, {}, 0, "Init" },
        { 500, {}, 144, "Robot Malfunction" },
        { -3, {}, 0, "Init" },
        { 20, {}, 20, "Machine Gun 1/32" },
        { 20, "My Bass", 20, "My Bass" },
        { {}, "Growl Bass", 0, "Growl Bass" },
        { 1.0e12, {}, 144, "Robot Malfunction" },
        { -1.0e12, {}, 0, "Init" },
        { std::numeric_limits<double>::quiet_NaN(), {}, 0, "Init" },
        { "12", {}, 12, getFactoryPresets()[12].name },
    };

    for (const auto& item : cases)
    {
        SCOPED_TRACE (item.index.toString() + " / " + item.name.toString());
        // A ValueTree copy shares its data, so these edits reach processor.apvts.state.
        auto state = processor.apvts.state;
        state.removeProperty ("presetIdx", nullptr);
        state.removeProperty ("presetName", nullptr);

        if (! item.index.isVoid())
            state.setProperty ("presetIdx", item.index, nullptr);
        if (! item.name.isVoid())
            state.setProperty ("presetName", item.name, nullptr);

        const auto before = currentValues (processor);
        // Reopening builds a new editor that reads the edited state; it must only read, not apply
        // anything.
        openEditor();
        EXPECT_EQ (editor->currentPreset, item.expectedIndex);
        EXPECT_EQ (editor->presetLabel.getText(), item.expectedLabel);
        EXPECT_EQ (currentValues (processor), before);  // opening applies nothing
    }
}

TEST_F (PresetBrowser, ABAndCopySwapSettingsWhileTheLabelKeepsTheLastPresetApplied)
{
    ASSERT_STREQ (getFactoryPresets()[10].name, "Super Lead");
    ASSERT_STREQ (getFactoryPresets()[20].name, "Machine Gun 1/32");
    putOnScreen();
    EXPECT_EQ (editor->abButton.getButtonText(), "A");

    editor->applyPreset (10);
    // Copy stores the current settings as the other slot: after preset 20 and a swap, B holds
    // preset 10's values.
    click (editor->copyButton);
    EXPECT_EQ (editor->abButton.getButtonText(), "A");  // copying changes nothing on screen
    EXPECT_FALSE (processor.isB);

    editor->applyPreset (20);
    click (editor->abButton);

    EXPECT_TRUE (processor.isB);
    EXPECT_EQ (editor->abButton.getButtonText(), "B");
    EXPECT_EQ (currentValues (processor), factoryPresetParameterValues (processor, 10));
    EXPECT_EQ (editor->presetLabel.getText(), "Machine Gun 1/32");
    EXPECT_EQ (editor->currentPreset, 20);

    // The reopened editor takes its label from the B tree, which recorded "Super Lead" when that
    // preset was applied.
    openEditor();
    EXPECT_EQ (editor->presetLabel.getText(), "Super Lead");
    EXPECT_EQ (editor->currentPreset, 10);
    EXPECT_EQ (editor->abButton.getButtonText(), "B");

    // Back to A: the settings of "Machine Gun 1/32" return, the label stays.
    putOnScreen();
    click (editor->abButton);
    EXPECT_FALSE (processor.isB);
    EXPECT_EQ (editor->abButton.getButtonText(), "A");
    EXPECT_EQ (currentValues (processor), factoryPresetParameterValues (processor, 20));
    EXPECT_EQ (editor->presetLabel.getText(), "Super Lead");
}
