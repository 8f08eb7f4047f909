#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <span>

// The nutrient set: every double of clsProds except Brutto and Netto, in
// declaration order. X(name) is expanded once per member.
#define TARVIL_NUTRIENTS(X)                                                                        \
    X(En) X(PH) X(РПВ) X(НПВ) X(Аденин) X(Гуанин)                                                  \
    X(валин) X(изолейцин) X(лейцин) X(лизин) X(метионин) X(треонин) X(триптофан) X(фенилаланин)    \
    X(аланин) X(аргинин) X(аспарагиновая) X(гистидин) X(глицин) X(глутаминовая) X(оксипролин)      \
    X(пролин) X(серин) X(тирозин) X(цистин)                                                        \
    X(масляная) X(капроновая) X(каприловая) X(каприновая) X(лауриновая) X(миристиновая)            \
    X(пентадекановая) X(пальмитиновая) X(маргариновая) X(стеариновая) X(арахиновая) X(бегеновая)   \
    X(лигноцериновая) X(миристолеиновая) X(пальмитолеиновая) X(олеиновая) X(гадолеиновая)          \
    X(эруковая) X(линолевая) X(линоленовая) X(арахидоновая)                                        \
    X(c) X(RE) X(TE) X(NE) X(PP) X(B2) X(B1) X(b) X(a) X(Fe) X(P) X(Mg) X(Ca) X(K) X(Na)           \
    X(Zola) X(Org) X(AO) X(AM) X(CGir) X(CUg) X(UG_SV) X(Gir_SV) X(NGK) X(PNGK) X(MGK) X(Hol)      \
    X(Kl) X(Kr) X(MD) X(GirR) X(GirG) X(Gir) X(BelR) X(BelG) X(Bel) X(SV) X(Voda)

// One flat record: a recipe row, a dish header, a product line of the
// working menu or an element of the composition. Plain storage; a new
// record holds 0, empty texts, false and an empty Kod.
struct clsProds {
    // The small members together, so that a record stays under 1,000 bytes:
    // the allocator then serves it from its small bins.
    bool Expand = false;
    bool HS_Full = false;
    qint16 TN_Vid = 0;
    qint32 ID_MB = 0; // carries the register's 32-bit code
    QString ID_Prod;
    QString ID;
    QString NameND;
    QString ID_Price;
    QString Oform;
    QString Num_Norm;
    QString out;

#define TARVIL_NUTRIENT_FIELD(name) double name = 0;
    TARVIL_NUTRIENTS(TARVIL_NUTRIENT_FIELD)
#undef TARVIL_NUTRIENT_FIELD

    double Netto = 0;
    double Brutto = 0;
    QString ND;
    QString Num_In_Base;
    QVariant Kod; // free type: a text, a number or nothing
    QString FullName;
    QString ShortName;
};
static_assert(sizeof(clsProds) <= 1000, "a record is allocated from the small bins");

// Kod as a text; nothing reads as the empty text.
QString kodText(const clsProds& record);

// One member of the nutrient set: its name and where a record keeps it.
struct Nutrient {
    const char16_t* name;
    double clsProds::*member;
};

// The 84 members of the nutrient set in declaration order.
std::span<const Nutrient> nutrientList();
inline constexpr int kNutrientCount = 84;

// Position of a member in nutrientList() (exact name), or -1.
int nutrientIndex(QStringView name);

// Value of a member by its position in nutrientList() (0-based) or by name.
// A position or name outside the set throws AppError 9.
double getNutrient(const clsProds& record, int index);
void setNutrient(clsProds& record, int index, double value);
double getNutrient(const clsProds& record, QStringView name);
void setNutrient(clsProds& record, QStringView name, double value);
