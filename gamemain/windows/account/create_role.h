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

/// Where an account without a role picks a sex and a name. Its record is the server's suggestion.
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

    RoleSex m_sex = ROLE_MALE;
    /// What the field held at the last tap on the dice; while it still does, the answer has not come.
    std::string m_nameAtLastRoll;
};
