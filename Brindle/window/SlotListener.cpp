/*
 * Plays the recorded content of one IR slot in a loop, or stops it. toggle() does all the work,
 * and m_row holds the playing row, or -1 in silence. The player is created on first use and kept
 * for later ones.
 */
#include "SlotListener.h"

#include "Audition.h"
#include "BrindleAppDelegate.h"
#include "Listening.h"
#include "ListenPanel.h"
#include "Player.h"

namespace core = brindle::core;

SlotListener::SlotListener(BrindleAppDelegate& app) : m_app(app) {}

// Defined here, where Player is a complete type, as the unique_ptr needs to delete it.
SlotListener::~SlotListener() = default;

void SlotListener::toggle(int row)
{
    const int slot = BrindleAppDelegate::kFirstIrSlot + row;
    // Whatever plays is stopped first, whichever row is given: with row 2 playing, toggle(5) only
    // stops it, and a second call plays row 5.
    if (m_row >= 0) {
        m_player->stop();
        m_app.setStatus(UploadKind::IR, BrindleAppDelegate::tr("Slot %1 is no longer playing.").arg(BrindleAppDelegate::kFirstIrSlot + m_row));
        m_row = -1;
        return;
    }
    if (row < 0)
        return;
    const SlotContent& content = m_app.m_session.record().slot(UploadKind::IR, row);
    if (!content.isKnown()) {
        m_app.setStatus(UploadKind::IR,
                        BrindleAppDelegate::tr("Brindle cannot play slot %1: this computer's record does not know what it holds.").arg(slot));
        return;
    }
    if (!m_player) {
        m_player = std::make_unique<core::Player>();
        connect(m_player.get(), &core::Player::failed, this, [this](const QString& reason) {
            // Marks silence again after a failure during play, so the next press starts instead of
            // stopping.
            m_row = -1;
            m_app.setStatus(UploadKind::IR, BrindleAppDelegate::tr("No sound output: %1.").arg(reason), true);
        });
    }
    if (!m_player->open()) {
        m_app.setStatus(UploadKind::IR, BrindleAppDelegate::tr("No sound output: %1.").arg(m_player->unavailableReason()), true);
        return;
    }
    QString error;
    const std::vector<float> phrase = ListenPanel::chosenPhrase(error);
    if (phrase.empty()) {
        m_app.setStatus(UploadKind::IR, error, true);
        return;
    }
    auto heard = core::heardThrough(phrase, core::pointsAsIr(content.words), true);
    if (!m_player->play(std::make_shared<const std::vector<float>>(std::move(heard.samples)), true)) {
        m_app.setStatus(UploadKind::IR, BrindleAppDelegate::tr("No sound output: %1.").arg(m_player->unavailableReason()), true);
        return;
    }
    // Set only once play() has succeeded, so the early returns above leave the listener silent.
    m_row = row;
    m_app.setStatus(UploadKind::IR, BrindleAppDelegate::tr("Playing what slot %1 holds; Space stops.").arg(slot));
}
