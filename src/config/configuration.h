#pragma once

#include <QString>
#include <QStringList>

// The process-wide configuration set by the start-up.
struct MenuTemplate {
    int firstRow = 10;
    int firstColumn = 1;
    int nameColumn = 2;
    int outColumn = 9;
    int priceColumn = 10;
    bool boldGroups = true;
};

struct Config {
    QString programFolder; // the executable's folder

    QString Base_Folder;
    QString DB_Folder;
    QString Bl_Base_File;
    QString Templates_Folder;
    QString Bases_Table;
    QString Calc_Base_File;
    QString Seller_Table;
    QString Prod_Base_File;
    QString Prod_Table;
    QString Price_Table;
    QString Real_Table = QStringLiteral("dt103");
    QString Nakl_Table;
    QString Menu_Table;
    QString EDI_Table;

    int Build_Num = 0;
    QStringList Bl_Fields; // "l1" … "l28"
    MenuTemplate Menu_Template;
    QStringList Menu_Types; // menu-variant names in key order
    bool Show_Bl_Prods = false;
};

Config& config();
void resetConfig();

// Base_Folder/DB_Folder/file.
QString basePath(const QString& fileName);

// Also sets the recipe codec's offset (Codec_Offset).
void Read_Paths();
void Init_Cells();
// Tokens of the command line (the program's arguments).
void Read_Command(const QStringList& tokens);
bool Check_Bases();
// The export's cell layout from section ШаблонМеню; a value that is no whole
// number (no truth value for ВыделятьЖГруппы) gives one box naming the key and
// the value, and the key's default.
void Read_Menu_Template();
void Load_Menu_Types();
