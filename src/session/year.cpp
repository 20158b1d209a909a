#include "session/year.h"

YearSettings YearSettings::read(db::Connection& db) {
    auto inf = db.first<rows::Compinfo>("SELECT * FROM compinfo LIMIT 1");
    if (!inf)
        throw Failure("The database " + db.database() + " holds no company");
    return {std::move(*inf), db.value<rows::AskField>("SELECT * FROM ask_field LIMIT 1"),
            db.value<rows::AcDbf>("SELECT * FROM ac_dbf LIMIT 1"),
            db.value<rows::OthSetting>("SELECT * FROM oth_setting LIMIT 1")};
}
