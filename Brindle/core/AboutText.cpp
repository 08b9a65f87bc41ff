/*
 * Builds the lines that describe the program and the unit. Text the unit reports is trimmed and
 * cleared of control characters before it goes into a sentence, and the held unit gets that same
 * sentence, made only when a device is open.
 */
#include "AboutText.h"

#include "QZHidClass.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QtGlobal>

// The program's and the unit's facts, translated under a context of their own.
struct AboutWords {
    Q_DECLARE_TR_FUNCTIONS(AboutWords)
};

namespace brindle::core {

namespace {

// What a unit reports, fit for one line: control characters shown as "?".
QString reported(const std::string& text)
{
    // Trimming comes first, so line ends at the edges vanish instead of turning into question
    // marks; one in the middle still becomes "?".
    return shownText(QString::fromStdString(text).trimmed());
}

} // namespace

QStringList programFacts()
{
    // qVersion() names the Qt loaded at run time, which can differ from the one compiled against.
    return {
        QStringLiteral("Brindle %1").arg(QStringLiteral(BRINDLE_VERSION)),
        AboutWords::tr("Loads cabinet impulse responses and amp models into an amp-modelling unit over USB."),
        AboutWords::tr("Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later). "
                       "There is no warranty, to the extent permitted by law."),
        QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
    };
}

QString unitIdentityText(const HidDeviceIdentity& identity)
{
    const QString product = reported(identity.product);
    const QString serial = reported(identity.serial);
    // Emptiness is tested after trimming, so a product of blanks only counts as missing.
    return AboutWords::tr("Unit: %1, %2, release %3")
        .arg(product.isEmpty() ? AboutWords::tr("no product name") : product,
             serial.isEmpty() ? AboutWords::tr("no serial number") : AboutWords::tr("serial number %1").arg(serial))
        .arg(identity.release);
}

QString heldUnitText()
{
    if (!isOpenDevice.load())
        return AboutWords::tr("No unit connected.");
    return unitIdentityText(HID_Identity());
}

} // namespace brindle::core
