#pragma once

#include <string>

#include "gamemain/account/account_records.h"
#include "gamemain/ui/screen.h"

struct GWCreateRole_EventListener : ListenerOf<class GWindowCreateRole> {
    void layManCallback();
    void layWomanCallback();
    void btnRandomCallback();
    void btnJoinCallback();
};

/// Where an account without a role picks a sex and a name. Its record is the server's suggestion; an empty
/// one says that none comes.
class GWindowCreateRole : public Screen<GWCreateRole_EventListener>, public TakesRecord<std::string> {
public:
    GWindowCreateRole()
        : Screen({.name = "GWindowCreateRole", .layout = "createrole.layout.xml", .scenes = {SCENE_LOGIN}}) {}

    void setUserData(const std::string& name) override;
    bool close() override;
    void keyboardWillShow() override;
    void keyboardWillHide() override { root().setY(0); }

private:
    friend Listener;

    void onLoad() override;
    void fill() override;
    /// Marks the sex and asks for a name that suits it.
    void choose(RoleSex sex);
    /// The suggestion may replace what the field holds now.
    void askForName();

    RoleSex m_sex = ROLE_MALE;
    /// What the field held at the last tap on the dice; while it still does, the answer has not come.
    std::string m_nameAtLastRoll;
    /// What the field held when the window last asked for a name or put one there. Once the player has typed
    /// something else, a suggestion that comes late stays out.
    std::string m_nameNotTyped;
};
