#include "screens/street/hud/GameUI.h"

#include "engine/layout/Schema.h"

REGISTER_COMPONENT(GameUI, Component);

void GameUI::Describe(Schema<GameUI>& schema) {
    DescribeGate(schema);
}
