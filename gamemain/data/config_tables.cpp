/*
 * Creates every configuration table in one block and then fills them one after another. The
 * constructor does all the reading before it returns, so the tables can be used as soon as a
 * `ConfigTables` exists, and they live exactly as long as it does. The results of the loads are
 * not looked at, so one unreadable file does not keep the others from loading.
 */
#include "gamemain/data/config_tables.h"

#include "gamemain/data/assist_table.h"
#include "gamemain/data/card_tables.h"
#include "gamemain/data/event_tables.h"
#include "gamemain/data/guide_table.h"
#include "gamemain/data/instance_table.h"
#include "gamemain/data/item_table.h"
#include "gamemain/data/level_tables.h"
#include "gamemain/data/mission_tables.h"
#include "gamemain/data/picture_tables.h"
#include "gamemain/data/shop_tables.h"

// A new table needs a member here and a load call in the constructor; with the member alone it
// exists but stays empty. Members are destroyed in reverse order.
struct ConfigTables::Tables {
    PictureOffsetSet pictureOffsets;
    ItemTable items;
    CardSkillTable skills;
    PlayerExpTable playerLevels;
    CardExpTable cardLevels;
    MissionTable missions;
    EquipExpTable equipLevels;
    MapTable maps;
    AchivementTable achievements;
    DialogTable dialogs;
    NpcTable npcs;
    TreasureTable treasures;
    JiuguanBetTable tavernBets;
    PrepayVipTable vipSteps;
    NewhandGuideCfgTable guide;
    InstanceTable instances;
    SoulExchangeTable soulExchange;
    ShopGoodsTable shopGoods;
    ShopLimitTable shopLimits;
    PrivilegeTable privileges;
    BossAwardTable bossAwards;
    ActiveBarTable activityBar;
    NeiliTable internalForce;
    AssistTable help;
    LieliXiuLianTable cultivation;
    QualityTable qualities;
    ShootTable shootingLines;
    CombatBackgroundTable combatBackgrounds;
};

// `make_unique` builds all the tables before the first load call runs, so none of them is missing
// while a file is being read.
ConfigTables::ConfigTables() : m_tables(std::make_unique<Tables>()) {
    m_tables->pictureOffsets.loadFromFile();
    m_tables->items.loadItemAll();
    m_tables->skills.loadFromFile();
    m_tables->playerLevels.loadFromFile();
    m_tables->cardLevels.loadFromFile();
    m_tables->missions.loadTable();
    m_tables->equipLevels.loadFromFile();
    m_tables->maps.loadFromFile();
    m_tables->achievements.loadFromFile();
    m_tables->dialogs.loadTable();
    m_tables->npcs.loadTable();
    m_tables->treasures.loadTable();
    m_tables->tavernBets.loadTable();
    m_tables->vipSteps.loadFromFile();
    m_tables->guide.loadTable();
    m_tables->instances.loadTable();
    m_tables->soulExchange.loadFromFile();
    m_tables->shopGoods.loadFromFile();
    m_tables->shopLimits.loadFromFile();
    m_tables->privileges.loadFromFile();
    m_tables->bossAwards.loadFromFile();
    m_tables->activityBar.loadFromFile();
    m_tables->internalForce.loadTable();
    m_tables->help.loadFromFile();
    // This reads the same file as `internalForce` but keeps its own rows, so both calls are
    // needed.
    m_tables->cultivation.loadFromFile();
    m_tables->qualities.loadFromFile();
    m_tables->shootingLines.loadFromFile();
    m_tables->combatBackgrounds.loadTable();
}

// Defined here because `unique_ptr` needs the complete `Tables` to delete it, and the header only
// declares that type.
ConfigTables::~ConfigTables() = default;
