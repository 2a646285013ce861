/*
 * Shows one leaderboard in a fixed set of rows taken from the layout. Open creates the view, picks
 * the heading and fills the rows once; the scores are not refreshed afterwards. The close button
 * and the back key both end in Click_Close, which runs the callback given to Open.
 */
#include "platform/online/ScoreView.h"

#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Schema.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(ScoreView, Component);

namespace {

void SetCell(Node& row, std::string_view name, std::string_view text) {
    if (const Node* cell = row.Find(name)) SetText(cell->Get<Label>(), text);
}

}  // namespace

void ScoreView::Describe(Schema<ScoreView>& schema) {
    schema.Field("mHeadings", &ScoreView::mHeadings);
    schema.Field("mToday", &ScoreView::mToday);
    schema.Field("mRows", &ScoreView::mRows);
    schema.Handler("Click_Close", &ScoreView::Click_Close);
}

ScoreView* ScoreView::Open(std::string_view board, GameService::TimeScope scope, Action closed) {
    ScoreView* view = Instantiate<ScoreView>(Layout::Find("Platform/ScoreView"), nullptr);
    // Without a view the closed callback is dropped and never runs, so the caller must handle null
    // itself.
    if (!view) return nullptr;
    for (Node* heading : view->mHeadings) heading->SetActive(heading->Name() == board);
    SetActive(view->mToday, scope == GameService::TimeScope::Today);
    view->Fill(GameService::Scores(board, scope));
    view->mClosed = std::move(closed);
    return view;
}

void ScoreView::Update() {
    // At the frame's end, so that the game still sees the view when it polls the same key.
    if (Input::KeyPressed(Key::Back)) StartRoutine(CloseAtEndOfFrame());
}

Routine ScoreView::CloseAtEndOfFrame() {
    co_await EndOfFrame{};
    Click_Close();
}

void ScoreView::Click_Close() {
    GetNode().Destroy();
    Run(mClosed);
}

void ScoreView::Fill(const std::vector<GameService::Score>& scores) {
    // Equals scores.size() when the local player is not in the list.
    const size_t own = std::ranges::find(scores, GameService::UserId(), &GameService::Score::player) - scores.begin();
    for (size_t i = 0; i < mRows.size(); ++i) {
        const bool lastRow = i + 1 == mRows.size();
        // The last row gives way to the local player when they rank below it. With 10 rows and own
        // at 24, row 9 shows place 24 as rank 25; with own at 3, it keeps place 9.
        const size_t place = lastRow && own > i && own < scores.size() ? own : i;
        const bool taken = place < scores.size();
        Node& row = *mRows[i];
        SetCell(row, "rank", std::to_string(place + 1));
        SetCell(row, "player", taken ? scores[place].player : "");
        SetCell(row, "score", taken ? Format("{0:N0}", scores[place].value) : "-");
        // Testing taken matters when the player is absent: with 3 scores own is 3, which would
        // otherwise mark the empty fourth row.
        SetActive(row.Find("own"), taken && place == own);
    }
}
