#pragma once

#include <span>

/// The kinds of document to which formats are assigned, and the rules by which their assignments are saved.
namespace billprint::format {

/// How the save writes one assignment: which stored rows it matches, and what it does without one.
enum class AssignmentRule : char {
    A = 'A', ///< order 1 or less; inserts order 1
    B = 'B', ///< order exactly 1; inserts order 1
    C = 'C', ///< order exactly 2; inserts order 2
    D = 'D', ///< order 1 or less; without a row, inserts as A does once a ready-made format is missing
    E = 'E', ///< any order; inserts order 1
};

/// A kind of document: the code stored in `FLD_NAME` of its assignment rows.
struct DocumentKind {
    const char* code;
    const char* caption;     ///< empty for the kind that the window keeps out of sight
    const char* first_list;  ///< the names of its lists
    const char* second_list; ///< null for a kind with a first format only
};

/// The 36 kinds, in the order in which the assignment window shows them.
std::span<const DocumentKind> document_kinds();

/// One step of the assignment save: a kind's first (order 1) or second (order 2) format.
struct AssignmentStep {
    const char* code;
    int order;
    AssignmentRule rule;
};

/// The 66 steps, in the order in which the save writes them.
std::span<const AssignmentStep> assignment_steps();

} // namespace billprint::format
