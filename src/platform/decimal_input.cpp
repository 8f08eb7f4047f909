#include "platform/decimal_input.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// Accepts any text, with each "." turned into the comma; the box applies the
// change to typed keys, pasted and dropped text alike.
class DecimalPointReader : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        for (QChar& c : input)
            c = QChar(char16_t(decimalKey(c.unicode())));
        return Acceptable;
    }
};

DecimalPointReader* readerOf(const QLineEdit* box)
{
    return box->findChild<DecimalPointReader*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

int decimalKey(int charCode)
{
    return charCode == '.' ? ',' : charCode;
}

void readDecimalPoint(QLineEdit* box, bool on)
{
    DecimalPointReader* reader = readerOf(box);
    if (!reader)
        reader = new DecimalPointReader(box);
    box->setValidator(on ? reader : nullptr);
}
