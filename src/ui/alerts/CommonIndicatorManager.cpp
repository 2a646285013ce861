/*
 * Builds each overlay under the current `UIManager` on first use and keeps a reference to it. The
 * busy indicator is then switched on and off by a count, while the sleep screen counts as shown
 * for as long as its node exists.
 */
#include "ui/alerts/CommonIndicatorManager.h"

#include "engine/layout/Layout.h"
#include "ui/UIManager.h"

namespace {

Ref<Node> m_popup;
Ref<Node> m_popupSleep;
int m_retainCount = 0;

// Without a layout or a `UIManager` the reference stays empty, and the next call tries again.
void ShowOverlay(Ref<Node>& overlay, std::string_view path) {
    if (overlay) return overlay->SetActive(true);
    const Layout* layout = Layout::Find(path);
    const UIManager* root = UIManager::Instance();
    if (layout && root) overlay = &layout->Instantiate(root->uiParent());
}

}  // namespace

void CommonIndicatorManager::Show() {
    ++m_retainCount;
    ShowOverlay(m_popup, "Velloran/Popup/CommonIndicatorPopup");
}

void CommonIndicatorManager::Hide(int decrement) {
    // Clamping at zero allows a huge decrement to clear any count.
    m_retainCount = std::max(m_retainCount - decrement, 0);
    if (m_retainCount == 0) HideCompulsion();
}

void CommonIndicatorManager::HideCompulsion() {
    SetActive(m_popup, false);
}

bool CommonIndicatorManager::IsShowIndicator() {
    return m_retainCount > 0;
}

void CommonIndicatorManager::ShowSleep() {
    ShowOverlay(m_popupSleep, "Velloran/Popup/SleepModePopup");
}

bool CommonIndicatorManager::IsShowSleep() {
    return m_popupSleep != nullptr;
}
