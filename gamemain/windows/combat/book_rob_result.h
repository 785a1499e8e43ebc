/*
 * Declares a result screen with a won and a lost variant, which differ in layout and in the
 * sentence from verdict(); the base class does the rest.
 */
#pragma once

#include "gamemain/data/l10n.h"
#include "gamemain/logic/combat/combat_results.h"
#include "gamemain/windows/combat/result_screen.h"
#include "gamemain/windows/common/award_strip.h"

/// The end of a fight for a book's fragment. It does not open without awards.
class BookRobResultScreen : public ResultScreen<>, public TakesRecord<BookRobResult> {
public:
    using WindowArg = BookRobResult;

    // The record must be set before this call, since without awards it returns false and nothing
    // opens.
    bool open(GameScene* scene) override { return !getUserData().awards.empty() && GameWindow::open(scene); }

protected:
    BookRobResultScreen(std::string_view name, std::string_view layout)
        : ResultScreen({.name = name, .layout = layout, .zOrder = kZOrder, .modal = true}) {}

private:
    // Called from fill() only if the item table has the material, so its name can be looked up.
    virtual LocalizedText verdict(const WindowArg& result) const = 0;
    void onLoad() override;
    void fill() override;
    void robAgain();

    // Usable only after onLoad() has given it the screen's cell template.
    AwardStrip m_awards;
};

class GWindowCombatWinBookRob : public BookRobResultScreen {
public:
    GWindowCombatWinBookRob()
        : BookRobResultScreen("GWindowCombatWinBookRob", "combatwin_mijirob.layout.xml") {}

private:
    LocalizedText verdict(const WindowArg& result) const override;
};

class GWindowCombatLoseBookRob : public BookRobResultScreen {
public:
    GWindowCombatLoseBookRob()
        : BookRobResultScreen("GWindowCombatLoseBookRob", "combatlose_mijirob.layout.xml") {}

private:
    LocalizedText verdict(const WindowArg& result) const override;
};
