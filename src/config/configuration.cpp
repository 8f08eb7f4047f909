/*
 * Fills and hands out the one Config object that the rest of the program reads. Read_Paths takes
 * folders, files and tables from the settings store, Read_Command may then replace the base
 * folder, and Check_Bases looks at the resulting paths, so they have to run in that order.
 * programFolder must be set before the first two, as relative folders are built on it. Settings
 * that do not convert are reported in a box and replaced by their defaults, so start-up can go on.
 */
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
    // Avoids a doubled slash: "/opt/app" and "VL_Bases" give "/opt/app/VL_Bases", and the root "/"
    // gives "/VL_Bases".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    // A folder or a hidden file of the right name does not count.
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

QString basePath(const QString& fileName)
{
    const Config& c = config();
    // Always puts a slash after Base_Folder, which is why Read_Command removes a trailing one.
    return c.Base_Folder + u'/' + c.DB_Folder + u'/' + fileName;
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
    const Setting<int>& s = settings::Codec_Offset;
    const QString text = settingText(s);
    // Signs, blanks and an empty text fail the pattern, and four digits cannot overflow toInt.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (digits.match(text).hasMatch() && text.toInt() >= s.minimum && text.toInt() <= s.maximum)
        return text.toInt();
    badStartSetting(settingPath(s), text, defaultText(s), QStringLiteral("Read_Paths"));
    return s.defaultValue;
}

} // namespace

void Read_Paths()
{
    Config& c = config();
    // Dir_book has an empty catalogue default, so the fallback is built here and applies only when
    // nothing is stored. This line overwrites Base_Folder, so a folder from the command line has
    // to be set afterwards.
    c.Base_Folder = storedSetting(settings::Dir_book).value_or(joinFolder(c.programFolder, QStringLiteral("VL_Bases")));
    c.DB_Folder = readSetting(settings::Dir_of_Base);
    c.Bl_Base_File = readSetting(settings::NameBlBase);
    c.Templates_Folder = readSetting(settings::Shablon_Folder);
    c.Bases_Table = readSetting(settings::Table_Bl_Bases);
    c.Calc_Base_File = readSetting(settings::NameBase);
    c.Seller_Table = readSetting(settings::Table_Client);
    c.Prod_Base_File = readSetting(settings::dbProd);
    c.Prod_Table = readSetting(settings::tbProd);
    c.Price_Table = readSetting(settings::tbProdCalc);
    // The one table name here that no setting can change.
    c.Real_Table = QStringLiteral("dt103");
    c.Nakl_Table = readSetting(settings::tbNakl);
    c.Menu_Table = readSetting(settings::tbMenu);
    c.EDI_Table = readSetting(settings::tbEDI);
    // The offset belongs to the codec, not to Config, so it must be set before recipes are coded
    // or decoded.
    setCodecOffset(readCodecOffset());
}

void Init_Cells()
{
    Config& c = config();
    // Clearing first keeps the list at 28 names when this runs again; "l1" stands at index 0.
    c.Bl_Fields.clear();
    for (int i = 1; i <= 28; ++i)
        c.Bl_Fields << QStringLiteral("l%1").arg(i);
}

void Read_Command(const QStringList& tokens)
{
    Config& c = config();
    for (const QString& token : tokens) {
        // The prefix matches in any letter case, and a bare "/DIR:" without a folder is ignored.
        if (token.size() <= 5 || token.left(5).toUpper() != QStringLiteral("/DIR:"))
            continue;
        QString folder = token.mid(5);
        if (!folder.startsWith(u'/'))
            folder = joinFolder(c.programFolder, folder);
        // With the program in "/opt/app", "/dir:bases/" gives "/opt/app/bases". "/DIR:/" leaves an
        // empty text, from which basePath still builds a path at the root.
        if (folder.endsWith(u'/'))
            folder.chop(1);
        // When several tokens name a folder, the last one wins.
        c.Base_Folder = folder;
    }
}

bool Check_Bases()
{
    const Config& c = config();
    // All three base files must be there; the first one that is not settles the answer.
    for (const QString& file : {c.Calc_Base_File, c.Prod_Base_File, c.Bl_Base_File}) {
        if (!isPlainFile(basePath(file)))
            return false;
    }
    return true;
}

namespace {

// A key of section ШаблонМеню converted; one that does not convert gives its
// box and the default's value.
template <class T, class Convert>
auto menuTemplateValue(const Setting<T>& s, Convert convert)
{
    // The default is taken as text so that it passes through the same conversion as a stored value
    // and gives the same type.
    const QString fallback = defaultText(s);
    const QString text = settingText(s);
    try {
        return convert(text);
    } catch (const AppError&) {
        badStartSetting(settingPath(s), text, fallback, QStringLiteral("Read_Menu_Template"));
    }
    // Outside the try block: a default that did not convert would throw to the caller, so
    // catalogue defaults must suit their converter.
    return convert(fallback);
}

int menuTemplateWhole(const Setting<int>& s)
{
    return menuTemplateValue(s, [](const QString& t) { return int(toWhole(t)); });
}

} // namespace

void Read_Menu_Template()
{
    MenuTemplate& t = config().Menu_Template;
    t.firstRow = menuTemplateWhole(settings::ПерваяСтрока);
    t.firstColumn = menuTemplateWhole(settings::ПерваяКолонка);
    t.nameColumn = menuTemplateWhole(settings::КолонкаИмя);
    t.outColumn = menuTemplateWhole(settings::КолонкаВыход);
    t.priceColumn = menuTemplateWhole(settings::КолонкаЦена);
    t.boldGroups = menuTemplateValue(settings::ВыделятьЖГруппы, toBoolean);
}

void Load_Menu_Types()
{
    const auto stored = [](int i) {
        return readSetting(settings::Menu, i);
    };
    QStringList& types = config().Menu_Types;
    types.clear();
    QString first = stored(1);
    // Key 1 alone decides whether the defaults are written, and they then go to keys 1 to 3.
    if (first.isEmpty()) {
        const QStringList defaults = {QStringLiteral("Основное меню"),
                                      QStringLiteral("Диетическое меню"),
                                      QStringLiteral("Банкетное меню")};
        try {
            for (int i = 0; i < defaults.size(); ++i)
                saveSetting(settings::Menu, i + 1, defaults[i]);
        } catch (const AppError& e) {
            Err_Box(QStringLiteral("Не удалось сохранить настройки: ") + e.description() + u'\n'
                        + QStringLiteral("Названия меню по умолчанию действуют до выхода из программы"),
                    QStringLiteral("Start_UP"), QStringLiteral("Load_Menu_Types"), e.number());
            // After a failed save the defaults live in memory only, and the remaining keys are not
            // read.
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
    for (int i = 2; i <= settings::Menu.count; ++i) {
        const QString name = stored(i);
        // Gaps are closed up, so a position in the list is not the key number: names under keys 1
        // and 3 end up at indexes 0 and 1.
        if (!name.isEmpty())
            types << name;
    }
}
