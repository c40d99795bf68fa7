#pragma once

// One option of a dialog's choice in the two output forms: the value of its HTML
// attribute and its CSS declaration; empty where that form has none.
struct ChoiceSpelling {
    const char* attributeValue;
    const char* property;
    const char* propertyValue;
};
