#pragma once

#include "engine/scene/Component.h"
#include "platform/online/GameService.h"

// One leaderboard: the best players, and the local player even when further down.
class ScoreView final : public Component {
public:
    static void Describe(Schema<ScoreView>& schema);
    // Null when the view has no layout.
    static ScoreView* Open(std::string_view board, GameService::TimeScope scope, Action closed);

    void Update() override;
    void Click_Close();

private:
    void Fill(const std::vector<GameService::Score>& scores);
    Routine CloseAtEndOfFrame();

    // Each is named after the board that it heads.
    std::vector<Ref<Node>> mHeadings;
    Ref<Node> mToday;
    // Each holds the labels "rank", "player" and "score", and the mark "own".
    std::vector<Ref<Node>> mRows;

    Action mClosed;
};
