#pragma once

#include "foundation/UI_Singleton.h"

// Marks the HUD buttons behind which a reward waits.
class NewBadgeManager final : public UI_Singleton<NewBadgeManager> {
public:
    static void Describe(Schema<NewBadgeManager>& schema);

    void Refresh() override;
    // Each tells whether its badge now shows.
    bool RefreshMissionBadge();
    bool RefreshTimeMissionBadge();
    bool RefreshAttendanceBadge();

private:
    Ref<Node> m_MissionBadge;
    Ref<Node> m_TimemissionBadge;
    Ref<Node> m_Attendance;
};
