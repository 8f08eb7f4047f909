#include "config/configuration.h"

#include "common/err_box.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "common/recipe_codec.h"
#include "config/settings_catalogue.h"
#include "config/settings_store.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

namespace {

std::unique_ptr<Config>& instance()
{
    static std::unique_ptr<Config> c;
    return c;
}

QString joinFolder(const QString& folder, const QString& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

} // namespace

Config& config()
{
    auto& c = instance();
    if (!c)
        c = std::make_unique<Config>();
    return *c;
}

void resetConfig()
{
    instance().reset();
}

QString Base_Path(const QString& fileName)
{
    const Config& c = config();
    return c.Base_Folder + '/' + c.DB_Folder + '/' + fileName;
}

namespace {

// A start-up setting that does not convert: one box naming it, and its default.
void badStartSetting(const QString& sectionKey, const QString& text, const QString& defaultText,
                     const QString& procedure)
{
    Err_Box(QStringLiteral("Настройка %1 указана неверно: '%2'\n"
                           "Используется значение по умолчанию %3")
                .arg(sectionKey, text, defaultText),
            QStringLiteral("Start_UP"), procedure, 0);
}

// A whole number that leaves every code 0–255 four digits; anything else gives
// one box and the default.
int readCodecOffset()
{
    const QString text =
        Get_Reg(Reg::Bl, QStringLiteral("Codec_Offset"), QString::number(kDefaultCodecOffset));
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (digits.match(text).hasMatch() && text.toInt() <= kMaxCodecOffset)
        return text.toInt();
    badStartSetting(QStringLiteral("Bl\\Codec_Offset"), text, QString::number(kDefaultCodecOffset),
                    QStringLiteral("Read_Paths"));
    return kDefaultCodecOffset;
}

} // namespace

void Read_Paths()
{
    Config& c = config();
    c.Base_Folder = Get_Reg(Reg::Data, QStringLiteral("Dir_book"),
                            joinFolder(c.Program_Folder, QStringLiteral("VL_Bases")));
    c.DB_Folder = Get_Reg(Reg::Data, QStringLiteral("Dir_of_Base"), QStringLiteral("DB"));
    c.Bl_Base_File = Get_Reg(Reg::Bl, QStringLiteral("NameBlBase"), QStringLiteral("bl_base.mdb"));
    c.Templates_Folder =
        Get_Reg(Reg::Documents, QStringLiteral("Shablon_Folder"), QStringLiteral("Шаблоны"));
    c.Bases_Table = Get_Reg(Reg::Bl, QStringLiteral("Table_Bl_Bases"), QStringLiteral("Base_ID"));
    c.Calc_Base_File = readSetting(Reg::Calc, u"NameBase");
    c.Seller_Table = readSetting(Reg::Calc, u"Table_Client");
    c.Prod_Base_File = Get_Reg(Reg::Prod, QStringLiteral("dbProd"), QStringLiteral("db011.MDB"));
    c.Prod_Table = Get_Reg(Reg::Prod, QStringLiteral("tbProd"), QStringLiteral("dt010"));
    c.Price_Table = Get_Reg(Reg::Prod, QStringLiteral("tbProdCalc"), QStringLiteral("dt102"));
    c.Real_Table = QStringLiteral("dt103");
    c.Nakl_Table = Get_Reg(Reg::Prod, QStringLiteral("tbNakl"), QStringLiteral("dt104"));
    c.Menu_Table = Get_Reg(Reg::Prod, QStringLiteral("tbMenu"), QStringLiteral("Menu"));
    c.EDI_Table = Get_Reg(Reg::Prod, QStringLiteral("tbEDI"), QStringLiteral("dt105"));
    Set_Codec_Offset(readCodecOffset());
}

void Init_Cells()
{
    Config& c = config();
    c.Bl_Fields.clear();
    for (int i = 1; i <= 28; ++i)
        c.Bl_Fields << QStringLiteral("l%1").arg(i);
}

void Read_Command(const QStringList& tokens)
{
    Config& c = config();
    for (const QString& token : tokens) {
        if (token.size() <= 5 || token.left(5).toUpper() != QLatin1String("/DIR:"))
            continue;
        QString folder = token.mid(5);
        if (!folder.startsWith('/'))
            folder = joinFolder(c.Program_Folder, folder);
        if (folder.endsWith('/'))
            folder.chop(1);
        c.Base_Folder = folder;
    }
}

bool Check_Bases()
{
    const Config& c = config();
    for (const QString& file : {c.Calc_Base_File, c.Prod_Base_File, c.Bl_Base_File}) {
        if (!isPlainFile(Base_Path(file)))
            return false;
    }
    return true;
}

namespace {

// A key of section ШаблонМеню converted; one that does not convert gives its
// box and the default's value.
template <class Convert>
auto menuTemplateValue(const char16_t* key, const char* defaultText, Convert convert)
{
    const QString name = QString::fromUtf16(key);
    const QString fallback = QString::fromLatin1(defaultText);
    const QString text = Get_Reg(Reg::MenuTemplate, name, fallback);
    try {
        return convert(text);
    } catch (const AppError&) {
        badStartSetting(QStringLiteral("ШаблонМеню\\") + name, text, fallback,
                        QStringLiteral("Read_Menu_Template"));
    }
    return convert(fallback);
}

int menuTemplateWhole(const char16_t* key, const char* defaultText)
{
    return menuTemplateValue(key, defaultText, [](const QString& t) { return int(toWhole(t)); });
}

} // namespace

void Read_Menu_Template()
{
    MenuTemplate& t = config().Menu_Template;
    t.firstRow = menuTemplateWhole(u"ПерваяСтрока", "10");
    t.firstColumn = menuTemplateWhole(u"ПерваяКолонка", "1");
    t.nameColumn = menuTemplateWhole(u"КолонкаИмя", "2");
    t.outColumn = menuTemplateWhole(u"КолонкаВыход", "9");
    t.priceColumn = menuTemplateWhole(u"КолонкаЦена", "10");
    t.boldGroups = menuTemplateValue(u"ВыделятьЖГруппы", "True", toBoolean);
}

void Load_Menu_Types()
{
    const auto stored = [](int i) {
        return readSetting(Reg::Calc, QStringLiteral("Menu%1").arg(i));
    };
    QStringList& types = config().Menu_Types;
    types.clear();
    QString first = stored(1);
    if (first.isEmpty()) {
        const QStringList defaults = {QStringLiteral("Основное меню"),
                                      QStringLiteral("Диетическое меню"),
                                      QStringLiteral("Банкетное меню")};
        try {
            for (int i = 0; i < defaults.size(); ++i)
                Save_Reg(Reg::Calc, QStringLiteral("Menu%1").arg(i + 1), defaults[i]);
        } catch (const AppError& e) {
            Err_Box(QStringLiteral("Не удалось сохранить настройки: ") + e.description() + '\n'
                        + QStringLiteral("Названия меню по умолчанию действуют до выхода из программы"),
                    QStringLiteral("Start_UP"), QStringLiteral("Load_Menu_Types"), e.number());
            types = defaults;
            return;
        }
        first = stored(1);
        // A store that did not keep them leaves the defaults in memory.
        if (first.isEmpty()) {
            types = defaults;
            return;
        }
    }
    types << first;
    for (int i = 2; i <= 100; ++i) {
        const QString name = stored(i);
        if (!name.isEmpty())
            types << name;
    }
}
