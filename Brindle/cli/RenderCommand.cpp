// `render` and `play`: a phrase through an IR as the pane's Play plays it,
// once, written to a WAV file or played through the sound output.
#include "ArgumentFiles.h"
#include "Audition.h"
#include "CliCommands.h"
#include "Listening.h"
#include "Loudness.h"
#include "NumberText.h"
#include "Phrases.h"
#include "Player.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cmath>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

// Computes a phrase or a chosen recording through one IR file, then either writes the result to a
// WAV file or plays it. Both commands go through heardFor, which checks the arguments, loads the
// IR and the input, and returns either samples or an exit status whose reason is already printed.
// runRender refuses an output that is one of its own inputs before any of that work starts.
// runPlay opens the sound output and then waits in the event loop until the player stops or fails;
// a stop signal reaches that loop through a pipe, and a shared status variable carries the outcome
// back to the caller.
struct RenderText {
    Q_DECLARE_TR_FUNCTIONS(RenderText)
};

namespace {

namespace core = brindle::core;

// What is heard, or the status to end with (the reason already said).
struct Heard {
    // Filled only when status is kExitDone, so callers test status before reading it.
    core::Heard heard;
    QString description;  // "the Drive phrase through the 512 points"
    int status = kExitDone;
};

// A given input file takes precedence over the phrase option. On success, description is set to
// the words used later in the result line; on a read error the reason is printed and nothing is
// returned.
std::optional<std::vector<float>> inputSamples(const CliOptions& options, QString& description)
{
    if (!options.input.isEmpty()) {
        core::Recording recording = core::readRecording(options.input);
        if (!recording.error.isEmpty()) {
            printError(RenderText::tr("%1: %2").arg(shownPath(options.input), recording.error));
            return std::nullopt;
        }
        description = RenderText::tr("“%1”").arg(shownPath(options.input));
        // The move is spelled out because a member of a local is not moved implicitly on return;
        // without it the whole recording would be copied.
        return std::move(recording.samples);
    }
    // Any value other than "clean" selects the Drive phrase.
    const bool clean = options.phrase == QLatin1String("clean");
    description = clean ? RenderText::tr("the Clean phrase") : RenderText::tr("the Drive phrase");
    const auto samples = core::phrase(clean ? core::Phrase::Clean : core::Phrase::Drive);
    return std::vector<float>(samples.begin(), samples.end());
}

// Steps run from cheap to costly, and the first that fails prints its reason and sets the status.
// The command name appears only in the usage message, where one arg() call fills both places
// marked %1.
Heard heardFor(const QStringList& arguments, const CliOptions& options, const char* command)
{
    Heard out;
    if (arguments.size() != 1) {
        printError(RenderText::tr("%1 takes one IR file. Run “brindle help %1” for more.").arg(QLatin1String(command)));
        out.status = kExitUsage;
        return out;
    }
    const QString& path = arguments.first();
    const PreparedFile file = prepareArgument(UploadKind::IR, path, options);
    // Tested before usable() so that asking for a channel the file lacks ends as a usage error,
    // not as a refused file.
    if (file.channelNotInFile) {
        printError(channelNotInFileSentence(path, options));
        out.status = kExitUsage;
        return out;
    }
    if (!file.usable()) {
        printError(RenderText::tr("%1: refused: %2").arg(shownPath(path), file.error));
        out.status = kExitRefused;
        return out;
    }
    QString input;
    const auto samples = inputSamples(options, input);
    if (!samples) {
        out.status = kExitRefused;
        return out;
    }
    std::vector<double> ir;
    if (options.whole) {
        ir = core::wholeFileIr(file);
    } else if (const auto points = pointsToSend(file, options.fade, levelMode(options), options.fit)) {
        ir = core::pointsAsIr(*points);
    }
    // An empty IR is the failure signal here, so heardThrough is never called with one.
    if (ir.empty()) {
        printError(RenderText::tr("%1: refused: the whole file could not be converted to 44100 Hz.").arg(shownPath(path)));
        out.status = kExitRefused;
        return out;
    }
    out.heard = core::heardThrough(*samples, ir, !options.noMatch);
    out.description = options.whole ? RenderText::tr("%1 through the whole file").arg(input)
                                    : RenderText::tr("%1 through the 512 points").arg(input);
    return out;
}

QString loudnessText(double lufs)
{
    // A loudness that is not finite, such as the minus infinity that the logarithm of zero energy
    // gives, has no number to print.
    return std::isfinite(lufs) ? RenderText::tr("%1 LUFS").arg(decimalText(lufs, 1)) : RenderText::tr("silent");
}

// Ctrl+C and SIGTERM while playing: the handler writes a byte, the event
// loop fades the sound out.
int stopPipe[2] = {-1, -1};

// Runs in signal context, so it does nothing but write(), which is async-signal-safe. The pipe is
// non-blocking, so a full one cannot hang the handler.
void onStopSignal(int)
{
    const char byte = 1;
    const ssize_t written = ::write(stopPipe[1], &byte, 1);
    (void)written;
}

}  // namespace

int runRender(const QStringList& arguments, const CliOptions& options)
{
    if (options.output.isEmpty()) {
        printError(RenderText::tr("render needs -o OUT.wav, the file to write. Run “brindle help render” for more."));
        return kExitUsage;
    }
    // Canonical paths see through symbolic links but are empty for a file that does not exist, so
    // they are compared only when both exist. Otherwise two missing files would compare equal.
    const auto sameFile = [](const QString& a, const QString& b) {
        const QFileInfo x(a), y(b);
        return x.exists() && y.exists() ? x.canonicalFilePath() == y.canonicalFilePath() : x.absoluteFilePath() == y.absoluteFilePath();
    };
    // The argument list may still be empty here, since heardFor checks the count later; hence the
    // test before first().
    const QString overwritten = !arguments.isEmpty() && sameFile(arguments.first(), options.output) ? arguments.first()
                              : !options.input.isEmpty() && sameFile(options.input, options.output) ? options.input
                                                                                                     : QString();
    if (!overwritten.isEmpty()) {
        printError(RenderText::tr("Rendering would overwrite the input “%1”: choose another place. Nothing was written.")
                       .arg(shownPath(overwritten)));
        return kExitUsage;
    }
    const Heard heard = heardFor(arguments, options, "render");
    if (heard.status != kExitDone)
        return heard.status;
    // An empty string means the file was written.
    if (const QString failed = core::writeRenderWav(options.output, heard.heard.samples); !failed.isEmpty()) {
        printError(failed);
        return kExitRefused;
    }
    // Samples divided by samples per second: 2.5 times kPhraseRate samples gives 2.5 s. The cast
    // keeps the fraction.
    const double seconds = double(heard.heard.samples.size()) / core::kPhraseRate;
    printLine(options.noMatch
                  ? RenderText::tr("%1: %2 s of %3, at %4").arg(shownPath(options.output), decimalText(seconds, 1), heard.description,
                                                                loudnessText(heard.heard.rawLufs))
                  : RenderText::tr("%1: %2 s of %3, matched to %4 (from %5)")
                        .arg(shownPath(options.output), decimalText(seconds, 1), heard.description,
                             loudnessText(core::kListeningLufs), loudnessText(heard.heard.rawLufs)));
    return kExitDone;
}

int runPlay(const QStringList& arguments, const CliOptions& options)
{
    // Not const, so that the samples can be moved into the player below.
    Heard heard = heardFor(arguments, options, "play");
    if (heard.status != kExitDone)
        return heard.status;
    core::Player player;
    if (!player.open()) {
        printError(RenderText::tr("No sound output: %1.").arg(player.unavailableReason()));
        return kExitNoSound;
    }
    int status = kExitDone;
    // The handlers are installed only once the pipe exists, as they write to it. If it cannot be
    // made, both signals keep the action they had.
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        auto* notifier = new QSocketNotifier(stopPipe[0], QSocketNotifier::Read, &player);
        QObject::connect(notifier, &QSocketNotifier::activated, &player, [&player, &status, notifier] {
            // The byte is never read, so the pipe stays readable and the notifier would keep
            // firing if left enabled.
            notifier->setEnabled(false);
            // Set before stop(), whose stopped signal ends the event loop, after which this value
            // is returned.
            status = kExitInterrupted;
            player.stop();
        });
        struct sigaction action = {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
    }
    QObject::connect(&player, &core::Player::stopped, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QObject::connect(&player, &core::Player::failed, QCoreApplication::instance(), [&status](const QString& reason) {
        printError(RenderText::tr("No sound output: %1.").arg(reason));
        status = kExitNoSound;
        QCoreApplication::exit(0);
    });
    if (!options.quiet)
        printLine(RenderText::tr("Playing %1 (%2 s); Ctrl+C stops.")
                      .arg(heard.description, decimalText(double(heard.heard.samples.size()) / core::kPhraseRate, 1)));
    // The duration printed above needs the sample count, so the samples are moved out only now.
    if (!player.play(std::make_shared<const std::vector<float>>(std::move(heard.heard.samples)), false)) {
        printError(RenderText::tr("No sound output: %1.").arg(player.unavailableReason()));
        return kExitNoSound;
    }
    // The loop's own result is always 0 from the handlers above; the real outcome is in status.
    QCoreApplication::exec();
    return status;
}
