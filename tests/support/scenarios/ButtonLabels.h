#pragma once

#include <string>
#include <vector>

namespace twofold {

// The labels of buttons on screen whose ink, marks and outline included, crosses the edge of a button's shape (its
// outlined plate, face and lip): each label has to lie wholly inside a shape or wholly beside it. One line for each.
std::vector<std::string> LabelsOnButtonEdges();

}  // namespace twofold
