// What nearly every file includes, parsed once. A change here recompiles everything.
#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#ifdef DUNMARROW_TESTS
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "main/printers.h"
#endif
