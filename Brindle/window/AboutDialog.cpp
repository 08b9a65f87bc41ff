#include "AboutDialog.h"

#include "AboutText.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// The manual's text sits in this static library's resources; a reference
// from the code that reads it keeps it linked into the program.
static void initManualResource()
{
    Q_INIT_RESOURCE(manual);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Brindle"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/io.github.brindle.Brindle.svg")).pixmap(64, 64));
    icon->setAlignment(Qt::AlignTop);
    top->addWidget(icon);
    auto* texts = new QVBoxLayout;
    // value(0) and mid(1) give an empty text and an empty list when there are no facts, so a short
    // list leaves blank labels instead of indexing past its end.
    const QStringList facts = brindle::core::programFacts();
    // The first fact, name and version, as the heading; the others under it.
    m_heading = new QLabel(facts.value(0), this);
    m_heading->setObjectName(QStringLiteral("heading"));
    // Starts from the label's own font, so the heading scales with the user's setting: 10 points
    // become 13.
    QFont big = m_heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_heading->setFont(big);
    texts->addWidget(m_heading);
    m_facts = new QLabel(facts.mid(1).join(u'\n'), this);
    m_facts->setObjectName(QStringLiteral("programFacts"));
    m_facts->setWordWrap(true);
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_facts);
    texts->addSpacing(m_facts->fontMetrics().height() / 2);
    m_unit = new QLabel(brindle::core::heldUnitText(), this);
    m_unit->setObjectName(QStringLiteral("unitIdentity"));
    m_unit->setWordWrap(true);
    m_unit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(m_unit);
    top->addLayout(texts, 1);
    layout->addLayout(top);

    // The manual is written in English only; its heading says so in the other languages.
    auto* manualHeading = new QLabel(tr("&Manual (also in a terminal: man brindle)"), this);
    layout->addWidget(manualHeading);
    m_manual = new QPlainTextEdit(this);
    m_manual->setObjectName(QStringLiteral("manual"));
    m_manual->setReadOnly(true);
    m_manual->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_manual->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QString manual = manualText();
    m_manual->setPlainText(manual.isEmpty() ? tr("The manual is not built into this Brindle: run “man brindle” in a terminal.") : manual);
    m_manual->setAccessibleName(tr("Manual"));
    // The "&" in the heading is a keyboard shortcut for the manual, which works through the buddy
    // set here.
    manualHeading->setBuddy(m_manual);
    // Room for the page's 80 columns and a screenful of it.
    const QFontMetrics metrics(m_manual->font());
    // The font is fixed-pitch, so 82 times the width of an M is 82 columns: the page's 80 and two
    // to spare.
    m_manual->setMinimumSize(metrics.horizontalAdvance(QString(82, u'M')), metrics.lineSpacing() * 20);
    layout->addWidget(m_manual, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_manual->setFocus();
}

QString AboutDialog::manualText()
{
    initManualResource();
    QFile file(QStringLiteral(":/manual/brindle.1.txt"));
    // The constructor takes the empty string as "no manual in this program".
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
