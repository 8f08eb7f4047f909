#pragma once

#include <QString>

// How far one ">" on a base or on the root of the recipe tree has come: each
// dish is told before it is added, with its number among all the dishes of
// that ">", and the end once, however the adding ended.
class AddProgress {
public:
    virtual ~AddProgress() = default;
    virtual void adding(const QString& dish, int i, int n) = 0;
    virtual void finished() = 0;
};

// The process's progress display (the main window's bottom strip); nullptr: none.
void setAddProgress(AddProgress* progress);
AddProgress* addProgress();

// The text for dish i of n: "Рагу — 3 из 200".
QString addProgressText(const QString& dish, int i, int n);

// The progress of one ">": the outermost scope counts the dishes and ends the
// display when it goes; the scope of a base within the root's adds to it.
class AddAllScope {
public:
    explicit AddAllScope(int dishes);
    ~AddAllScope();
    AddAllScope(const AddAllScope&) = delete;
    AddAllScope& operator=(const AddAllScope&) = delete;

    void adding(const QString& dish);

private:
    bool outer_;
};

// The dishes of catalogue base n by the dish list's condition, counted
// without reading them; 0 when they cannot be counted (the list then says why).
int baseDishCount(int n);
