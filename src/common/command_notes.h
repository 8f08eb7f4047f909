#pragma once

#include <utility>
#include <vector>

// Notes one command gathers while it runs, told once when the outermost scope
// of the command ends; an inner scope (one dish of a base, one workbook of a
// command) only adds to them. `tell` shows them; a failure to show them leaves
// the command's result as it is.
template <typename Note, void (*tell)(const std::vector<Note>&)>
class CommandNotes {
public:
    CommandNotes() : outer_(state().depth++ == 0)
    {
        if (outer_)
            state().notes.clear();
    }

    ~CommandNotes()
    {
        State& s = state();
        --s.depth;
        if (!outer_ || s.notes.empty())
            return;
        const std::vector<Note> notes = std::move(s.notes);
        s.notes.clear();
        try {
            tell(notes);
        } catch (...) {
            // The notes only inform.
        }
    }

    CommandNotes(const CommandNotes&) = delete;
    CommandNotes& operator=(const CommandNotes&) = delete;

    // The notes of the open command; null while no scope is open.
    static std::vector<Note>* notes()
    {
        State& s = state();
        return s.depth > 0 ? &s.notes : nullptr;
    }

private:
    struct State {
        int depth = 0;
        std::vector<Note> notes;
    };

    static State& state()
    {
        static State s;
        return s;
    }

    bool outer_;
};
