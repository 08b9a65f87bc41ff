/*
 * Turns a phrase and an impulse response into finished loops and switches the player between them.
 * Settings name the phrase and setSource() gives the samples; render() takes a snapshot of both
 * and computes the sounds on a pool thread, takeRenders() keeps those that are still current, and
 * playChosen() hands the checked side to the player. Two counters mark results as stale, so a
 * change of source, phrase or points raises them before a new render is asked for. Sounds stay
 * cached across stop and play, and a change made while nothing plays is rendered at the next Play.
 * setSource() must come first, since render() gives up without a points function.
 */
#include "ListenPanel.h"

#include "Audition.h"
#include "IrFit.h"
#include "Listening.h"
#include "Phrases.h"
#include "Player.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QThreadPool>
#include <QVBoxLayout>

namespace core = brindle::core;

namespace {

const QString kPhraseKey = QStringLiteral("listen/phrase");
const QString kRecordingKey = QStringLiteral("listen/recording");
// The values are both the combo box rows and the numbers stored in the settings, so they must keep
// the order of addItems() in buildPhraseChoice(); reordering them would change what a remembered
// choice means.
enum PhraseChoice { CleanPhrase, DrivePhrase, OwnRecording };

}  // namespace

// What one background render brings back.
struct ListenPanel::Renders {
    // Handed back so that the panel can pass it to the next whole render and spare the resampling.
    std::shared_ptr<const std::vector<double>> wholeIr;
    // Null after a points-only render, which is how takeRenders() knows to leave the whole file's
    // side and the slot's side as they are.
    core::Sound whole;
    core::Sound points;
    core::Sound slotNow;
    double wholeLufs = 0;
    double pointsLufs = 0;
};

ListenPanel::ListenPanel(QWidget* parent) : QGroupBox(tr("Listen"), parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_play = new QPushButton(tr("Play"), this);
    m_play->setObjectName(QStringLiteral("play"));
    m_play->setCheckable(true);
    m_play->setAutoDefault(false);
    m_play->setToolTip(tr("Play a guitar phrase through the IR, looped (Space)"));
    connect(m_play, &QPushButton::clicked, this, [this] { togglePlay(); });
    row->addWidget(m_play);

    // Has to run before the lines below, which use m_phraseBox as the label's buddy and put it in
    // the row.
    buildPhraseChoice();
    auto* phraseLabel = new QLabel(tr("Ph&rase:"), this);
    phraseLabel->setBuddy(m_phraseBox);
    row->addWidget(phraseLabel);
    row->addWidget(m_phraseBox);

    m_wholeButton = new QPushButton(tr("A: Whole file"), this);
    m_wholeButton->setObjectName(QStringLiteral("listenWhole"));
    m_wholeButton->setToolTip(tr("The chosen channel of the whole file, at 44100 Hz (A)"));
    m_pointsButton = new QPushButton(tr("B: What the unit plays"), this);
    m_pointsButton->setObjectName(QStringLiteral("listenPoints"));
    m_pointsButton->setToolTip(tr("The 512 points with the shaping chosen (B)"));
    m_slotNowButton = new QPushButton(this);
    m_slotNowButton->setObjectName(QStringLiteral("listenSlotNow"));
    m_slotNowButton->setToolTip(tr("What the slot holds now, as this computer's record knows it (C)"));
    m_slotNowButton->hide();
    // A button group is exclusive by default: checking one side unchecks the others, and chosen()
    // relies on that.
    m_sides = new QButtonGroup(this);
    for (QPushButton* side : {m_wholeButton, m_pointsButton, m_slotNowButton}) {
        side->setCheckable(true);
        side->setAutoDefault(false);
        m_sides->addButton(side);
        row->addWidget(side);
    }
    m_pointsButton->setChecked(true);
    // Sent for a user's click but not for setChecked(), so choose() calls playChosen() itself.
    connect(m_sides, &QButtonGroup::buttonClicked, this, [this] { playChosen(); });
    row->addStretch();

    m_difference = new QLabel(this);
    m_difference->setObjectName(QStringLiteral("listenDifference"));
    m_difference->hide();
    layout->addWidget(m_difference);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("listenStatus"));
    m_status->setWordWrap(true);
    m_status->hide();
    layout->addWidget(m_status);

    // Keys for the whole pane; a text field keeps its own Space and letters.
    auto shortcut = [this](QKeySequence key, auto slot) {
        auto* s = new QShortcut(key, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(Qt::Key_Space, [this] {
        // A check box reached with Tab is ticked by Space, as everywhere.
        if (auto* box = qobject_cast<QCheckBox*>(QApplication::focusWidget()); box && window()->isAncestorOf(box)) {
            box->toggle();
            return;
        }
        // The shortcut does not press the button, so a Play disabled by noSoundOutput() has to be
        // respected here.
        if (m_play->isEnabled())
            togglePlay();
    });
    shortcut(Qt::Key_A, [this] { choose(Side::Whole); });
    shortcut(Qt::Key_B, [this] { choose(Side::Points); });
    shortcut(Qt::Key_C, [this] {
        // choose() does not look at visibility; without this test the key could select a side the
        // source does not have.
        if (m_slotNowButton->isVisible())
            choose(Side::SlotNow);
    });
}

// Defined here, where Player is a complete type; the unique_ptr in the header could not destroy a
// forward-declared one.
ListenPanel::~ListenPanel() = default;

void ListenPanel::buildPhraseChoice()
{
    m_phraseBox = new QComboBox(this);
    m_phraseBox->setObjectName(QStringLiteral("phrase"));
    m_phraseBox->setAccessibleName(tr("Phrase"));
    m_phraseBox->addItems({tr("Clean"), tr("Drive"), tr("Your own recording\u2026")});
    m_phraseBox->setItemData(CleanPhrase, tr("Plucked strings, as a DI gives them"), Qt::ToolTipRole);
    m_phraseBox->setItemData(DrivePhrase, tr("Power chords through a small amplifier stage"), Qt::ToolTipRole);
    m_phraseBox->setItemData(OwnRecording, tr("A WAV recording of your DI or amp output (its first 30 s)"), Qt::ToolTipRole);
    const int remembered = QSettings().value(kPhraseKey, int(DrivePhrase)).toInt();
    // A stored number outside the list falls back to Drive: 7, for example, is above OwnRecording
    // (2) and becomes 1.
    m_lastPhrase = remembered >= CleanPhrase && remembered <= OwnRecording ? remembered : int(DrivePhrase);
    if (m_lastPhrase == OwnRecording && !QFileInfo::exists(QSettings().value(kRecordingKey).toString())) {
        m_lastPhrase = DrivePhrase;  // the recording has gone: back to the default
        QSettings().setValue(kPhraseKey, m_lastPhrase);
    }
    m_phraseBox->setCurrentIndex(m_lastPhrase);
    // activated comes from the user's choice only, so the setCurrentIndex() calls do not run
    // phraseChosen(). It also comes when the current row is picked again, which lets another
    // recording be chosen.
    connect(m_phraseBox, &QComboBox::activated, this, &ListenPanel::phraseChosen);
}

void ListenPanel::phraseChosen(int index)
{
    if (index == OwnRecording) {
        const QString path = QFileDialog::getOpenFileName(this, tr("Your own recording"), QSettings().value(kRecordingKey).toString(),
                                                          tr("WAV files (*.wav *.WAV *.Wav)"));
        // A cancelled dialog changes nothing but the box, which has already moved to the recording
        // row and goes back to the phrase still in use.
        if (path.isEmpty()) {
            m_phraseBox->setCurrentIndex(m_lastPhrase);
            return;
        }
        QSettings().setValue(kRecordingKey, path);
    }
    m_lastPhrase = index;
    // Must be stored before render(), because chosenPhrase() reads the choice from the settings
    // and not from the box.
    QSettings().setValue(kPhraseKey, index);
    m_phrase.reset();
    forgetRenders();
    if (m_playing)
        render(false);
}

// Works from the settings alone, so it needs no panel. `error` is written only on failure, and
// callers have to pass it in empty to tell the two cases apart.
std::vector<float> ListenPanel::chosenPhrase(QString& error)
{
    const int choice = QSettings().value(kPhraseKey, int(DrivePhrase)).toInt();
    if (choice != OwnRecording) {
        const auto samples = core::phrase(choice == CleanPhrase ? core::Phrase::Clean : core::Phrase::Drive);
        return {samples.begin(), samples.end()};
    }
    const QString path = QSettings().value(kRecordingKey).toString();
    core::Recording recording = core::readRecording(path);
    if (!recording.error.isEmpty())
        error = tr("%1: %2").arg(QFileInfo(path).fileName(), recording.error);
    // A member of a local is not moved implicitly on return; without std::move the whole recording
    // would be copied.
    return std::move(recording.samples);
}

std::vector<float> ListenPanel::phraseSamples()
{
    QString error;
    std::vector<float> samples = chosenPhrase(error);
    if (!error.isEmpty())
        say(error);
    return samples;
}

void ListenPanel::setSource(Source source)
{
    m_source = std::move(source);
    forgetRenders();
    // forgetRenders() leaves this one alone because it depends on the source and not on the
    // phrase: a new phrase reuses the resampled file, a new source must not.
    m_wholeIr.reset();
    m_slotNowButton->setText(tr("C: Slot %1 now").arg(m_source.slot));
    m_slotNowButton->setVisible(m_source.slotNow.has_value());
    // Moves the choice off C before its hidden button could stay the chosen side.
    if (!m_source.slotNow && m_slotNowButton->isChecked())
        m_pointsButton->setChecked(true);
    m_whole.reset();
    m_points.reset();
    m_difference->clear();
    m_difference->hide();
    if (m_playing)
        render(false);
}

// Drops the cached sounds and raises both counts, so results still being computed for either side
// are refused by takeRenders().
void ListenPanel::forgetRenders()
{
    // Renders still on their way are for what was before.
    ++m_generation;
    ++m_wholeGeneration;
    m_whole.reset();
    m_points.reset();
    m_slotNow.reset();
}

void ListenPanel::pointsChanged()
{
    // Only the points' count goes up. A whole-file render under way stays valid, since that side
    // does not follow the shaping, and the loop now heard goes on until the new points arrive.
    ++m_generation;
    m_points.reset();
    if (m_playing)
        render(true);
}

ListenPanel::Side ListenPanel::chosen() const
{
    return m_wholeButton->isChecked() ? Side::Whole : m_slotNowButton->isChecked() ? Side::SlotNow : Side::Points;
}

void ListenPanel::choose(Side side)
{
    (side == Side::Whole ? m_wholeButton : side == Side::SlotNow ? m_slotNowButton : m_pointsButton)->setChecked(true);
    playChosen();
}

core::Player& ListenPanel::player()
{
    // The sound output starts here, on the first Play, not with the pane.
    if (!m_player) {
        m_player = std::make_unique<core::Player>();
        // A failure reported by the player leaves Play enabled, so it can be tried again;
        // noSoundOutput() disables it.
        connect(m_player.get(), &core::Player::failed, this, [this](const QString& reason) {
            m_playing = false;
            m_play->setChecked(false);
            say(tr("No sound output: %1.").arg(reason));
            emit listenChanged();
        });
    }
    return *m_player;
}

void ListenPanel::togglePlay()
{
    if (m_playing) {
        stop();
        return;
    }
    // The output is opened before m_playing is set, so a failure here leaves the panel stopped and
    // starts no render.
    if (!player().open()) {
        noSoundOutput(player().unavailableReason());
        return;
    }
    m_playing = true;
    // Needed when Space started it: only a click on the button checks it by itself.
    m_play->setChecked(true);
    m_status->hide();
    // With a sound missing, playing begins later, from takeRenders(). If the whole file's side is
    // still cached, as after a shaping change while stopped, only the points are rendered.
    if (!m_phrase || !m_whole || !m_points)
        render(!!m_whole && !!m_phrase);
    else
        playChosen();
    emit listenChanged();
}

// The cached sounds are kept, so the next Play can start without rendering. A render still under
// way is taken in but not played, because playChosen() tests m_playing.
void ListenPanel::stop()
{
    if (m_player)
        m_player->stop();
    m_playing = false;
    m_play->setChecked(false);
    emit listenChanged();
}

void ListenPanel::noSoundOutput(const QString& reason)
{
    const QString text = tr("No sound output: %1.").arg(reason);
    m_play->setChecked(false);
    m_play->setEnabled(false);
    m_play->setToolTip(text);
    say(text);
    emit listenChanged();
}

void ListenPanel::say(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

void ListenPanel::render(bool pointsOnly)
{
    // The phrase is read on the first render after a choice. A new phrase makes the whole file's
    // side out of date too, so a points-only request is widened to both.
    if (!m_phrase) {
        m_phrase = std::make_shared<const std::vector<float>>(phraseSamples());
        pointsOnly = false;
    }
    if (m_phrase->empty() || !m_source.points)
        return;
    // Each side has its own count: a points render sent after a whole one
    // does not make the whole one stale.
    const int generation = ++m_generation;
    if (!pointsOnly)
        ++m_wholeGeneration;
    const int wholeGeneration = m_wholeGeneration;
    // The source's function is called here, on the main thread; the worker gets only the resulting
    // points.
    const core::IrPoints points = m_source.points();
    QPointer<ListenPanel> self(this);
    // The worker gets copies and shared const vectors, not the panel's members, so a source or
    // phrase chosen meanwhile does not change its input.
    QThreadPool::globalInstance()->start([self, generation, wholeGeneration, points, pointsOnly, phrase = m_phrase, wholeIr = m_wholeIr,
                                          original = m_source.original, rate = m_source.rate, slotNow = m_source.slotNow] {
        auto renders = std::make_shared<Renders>();
        const core::Heard throughPoints = core::heardThrough(*phrase, core::pointsAsIr(points), true);
        renders->points = std::make_shared<const std::vector<float>>(throughPoints.samples);
        renders->pointsLufs = throughPoints.rawLufs;
        if (!pointsOnly) {
            renders->wholeIr = wholeIr;
            // Resampling is skipped when an earlier render's result was passed in. A source
            // without original samples uses its points as the whole file.
            if (!renders->wholeIr)
                renders->wholeIr = std::make_shared<const std::vector<double>>(
                    original.empty() ? core::pointsAsIr(points) : core::resampleWhole(original, rate));
            const core::Heard throughWhole = core::heardThrough(*phrase, *renders->wholeIr, true);
            renders->whole = std::make_shared<const std::vector<float>>(throughWhole.samples);
            renders->wholeLufs = throughWhole.rawLufs;
            // Rendered along with the whole file because it too depends on the phrase and the
            // source, not on the shaping.
            if (slotNow)
                renders->slotNow = std::make_shared<const std::vector<float>>(
                    core::heardThrough(*phrase, core::pointsAsIr(*slotNow), true).samples);
        }
        QMetaObject::invokeMethod(
            self.data(), [self, generation, wholeGeneration, renders] {
                if (self)
                    self->takeRenders(generation, wholeGeneration, renders);
            },
            Qt::QueuedConnection);
    });
}

// Judges each side by its own count. Say a full render leaves with counts 1 and 1, then
// pointsChanged() raises the first to 2 and its render to 3. The full result comes back: 1 is not
// 3, so its points are dropped, but its whole side matches and is kept. The second result matches
// 3 and supplies the points.
void ListenPanel::takeRenders(int generation, int wholeGeneration, std::shared_ptr<const Renders> renders)
{
    // What a newer render will replace is dropped.
    if (generation == m_generation) {
        m_points = renders->points;
        m_pointsLufs = renders->pointsLufs;
    }
    if (renders->whole && wholeGeneration == m_wholeGeneration) {
        m_wholeIr = renders->wholeIr;
        m_whole = renders->whole;
        m_slotNow = renders->slotNow;
        m_wholeLufs = renders->wholeLufs;
    }
    // The comparison needs both levels; after a points-only render the whole file's level is the
    // one kept from before.
    if (m_points && m_whole) {
        m_difference->setText(core::loudnessDifferenceText(m_pointsLufs, m_wholeLufs));
        m_difference->setVisible(!m_difference->text().isEmpty());
    }
    if (m_playing)
        playChosen();
    emit listenChanged();
}

// Does nothing while stopped or until both main sides are rendered, so callers need not check;
// takeRenders() calls it again when results arrive.
void ListenPanel::playChosen()
{
    if (!m_playing || !m_whole || !m_points)
        return;
    const Side side = chosen();
    // C falls back to the points when no sound for the slot has been rendered.
    const core::Sound& sound = side == Side::Whole ? m_whole : side == Side::SlotNow && m_slotNow ? m_slotNow : m_points;
    // The first sound starts from the top; later ones crossfade at the same place.
    core::Player& output = player();
    const bool started = output.isPlaying() ? output.switchTo(sound) : output.play(sound, true);
    if (!started)
        noSoundOutput(output.unavailableReason());
}
