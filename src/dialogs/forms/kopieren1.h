#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_path.h"

// Asks what to do with a picked file outside the working folder: copy it there, or
// link it by a relative path, a file address or its bare name.
class kopieren1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 3650;
    static constexpr double TopTwips = 3040;

    struct Input {
        bool relativeOffered = true; // false: the file does not lie below the working folder
    };
    struct Result {
        CopyChoice choice = CopyChoice::Kopieren;
    };

    kopieren1(const Input& input, QWidget* parent = nullptr);

    // The chosen option, as OK takes it; Abbrechen and the close box reject the dialog.
    Result result() const;
};
