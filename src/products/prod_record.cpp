#include "products/prod_record.h"

#include "common/messages.h"
#include "common/numbers.h"
#include "config/configuration.h"
#include "data/connection_layer.h"

#include <algorithm>

namespace {

QString wholeText(const Field& field)
{
    if (field.isEmpty())
        return QString();
    const auto n = parseNumber(field.text());
    return n ? QString::number(toWhole(*n)) : field.text();
}

bool isOne(const Field& field)
{
    const auto n = field.isEmpty() ? std::nullopt : parseNumber(field.text());
    return n && *n == 1;
}

// A result that another query left without the field finds nothing.
bool findCode(const QString& code)
{
    try {
        return Rec_Find(QStringLiteral(R"("Код" = ?)"), {code.toLongLong()});
    } catch (const AppError&) {
        return false;
    }
}

} // namespace

ProdButtons Prod_Buttons(const ProdPosition& p)
{
    if (!p.current())
        return {};
    return {p.num != 1, p.count != p.num, true, true};
}

void Open_Prod_Table()
{
    Select_Base(Prod_Base);
    Exec_SQL_Or_Stop(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Sql_Name(config().Prod_Table)));
}

std::optional<ActProd> Act_Prod()
{
    Select_Base(Prod_Base);
    if (Rec_Num() < 1)
        return std::nullopt;
    ActProd p;
    p.code = wholeText(Get_Field(QStringLiteral("Код")));
    p.fullName = Get_Field(QStringLiteral("имя2")).text();
    p.shortName = Get_Field(QStringLiteral("имя")).text();
    p.seasonal = isOne(Get_Field(QStringLiteral("l72")));
    return p;
}

ProdPosition Prod_Position()
{
    Select_Base(Prod_Base);
    ProdPosition p;
    p.num = std::max(0, Rec_Num());
    p.count = Rec_Count();
    return p;
}

bool Find_Act_Prod(const QString& code)
{
    bool known = false;
    code.toLongLong(&known);
    Select_Base(Prod_Base);
    if (known && !findCode(code)) {
        Open_Prod_Table();
        known = findCode(code);
    }
    if (!known)
        Prod_Not_Found();
    return known;
}

bool Move_Prod(const QString& code, ProdMove move)
{
    if (!Find_Act_Prod(code))
        return false;
    const ProdPosition p = Prod_Position();
    switch (move) {
    case ProdMove::First:
        Rec_First();
        break;
    case ProdMove::Back:
        if (p.num > 1)
            Rec_Prev();
        break;
    case ProdMove::Forw:
        if (p.num < p.count)
            Rec_Next();
        break;
    case ProdMove::End:
        Rec_Last();
        break;
    }
    return true;
}

void Go_To_Prod(qint32 position)
{
    Select_Base(Prod_Base);
    if (position < 1)
        return;
    try {
        Rec_GoTo(position, 1);
    } catch (const AppError& e) {
        if (e.number() != Engine_Err::InvalidArgument)
            throw;
    }
}

void Prod_Not_Found()
{
    Msg_Box(QStringLiteral("Продукт не обнаружен"));
}
