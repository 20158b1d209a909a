/*
 * Writes the invented masters of a medicine wholesaler through Books and returns their codes and
 * terms as a Catalogue. Names come from stepping through fixed word lists by position, while dice
 * with a fixed seed pick prices, terms and streets. Places, salesmen and account heads are made
 * first, then suppliers, customers and items, because later rows refer to earlier ones by
 * position. One scale has to give the same calls and the same draws in the same order, since the
 * sample company's second year is chained to its first by these codes.
 */
#include "samples/catalogue.h"

#include "db/groups.h"
#include "samples/dice.h"

#include <array>

namespace samples {
namespace {

constexpr std::array family_names{"ASHA",    "BHARATI", "CHETAN",  "DEEPAK", "EKTA",    "GANGA",  "HARSH",
                                  "INDIRA",  "JEEVAN",  "KAVERI",  "LALIT",  "MAMTA",   "NAVEEN", "OMKAR",
                                  "PARAS",   "RACHNA",  "SAGAR",   "TULSI",  "UDAY",    "VARSHA", "YASH",
                                  "AMRUT",   "BHAVANA", "CHIRAG",  "DHANVI", "GIRIJA",  "HEMANT", "ISHAN",
                                  "JAGRUTI", "KIRAN",   "MADHUR",  "NIRMAL", "PRERNA",  "ROHINI", "SAMARTH",
                                  "TEJAS",   "UMANG",   "VAIBHAV", "ZENITH", "FALGUNI", "KALPANA"};
constexpr std::array shop_kinds{"MEDICALS",   "CHEMISTS",     "PHARMACY",     "MEDICAL STORES",
                                "DRUG HOUSE", "MEDICAL HALL", "NURSING HOME", "HEALTH CARE"};
constexpr std::array name_starts{"AL",  "BEN", "COR", "DAV", "EL",  "FEN", "GAL", "HAL",  "IV",
                                 "JOR", "KEL", "LUM", "MER", "NOV", "OR",  "PEL", "QUIN", "RAV",
                                 "SOL", "TAR", "UL",  "VEN", "WEL", "XAN", "ZEL"};
constexpr std::array maker_ends{"VANTA", "DORA", "MIRA", "THERA", "NEXIS", "BRIA", "KARA",
                                "SYNE",  "TOVA", "RHEA", "QUILL", "GANT",  "WICK"};
constexpr std::array maker_kinds{"LABS", "PHARMA", "REMEDIES", "BIOTECH", "DRUGS", "ORGANICS", "HEALTHCARE"};
constexpr std::array brand_ends{"ACIN", "ADOX", "AMOL", "APRA", "AZOL", "EFIX", "EMOX", "ERIN",
                                "IDEX", "IFEN", "IMAX", "IPIL", "ITOR", "OCET", "OFLO", "OGYL",
                                "OMET", "OPAN", "OVIT", "UDIN", "ULIN", "UTAN", "YCAL", "YZIN",
                                "ESAR", "IKUF", "ONAC", "UZYM", "ABEX"};
constexpr std::array streets{"STATION ROAD", "MARKET YARD", "HOSPITAL ROAD", "TEMPLE STREET", "COLLEGE ROAD",
                             "MAIN BAZAAR",  "RING ROAD",   "CANAL ROAD",    "OLD POST LANE"};
constexpr std::array salesman_names{"ANIL KULKARNI", "FARID SHAIKH", "MEENA JOSHI", "SURESH PAWAR"};
constexpr std::array expense_names{
    "SALARIES",        "SHOP RENT",      "ELECTRICITY",           "TELEPHONE & INTERNET",
    "VEHICLE RUNNING", "TEA & SUNDRIES", "PRINTING & STATIONERY", "REPAIRS"};

// The state is a GST state code: it goes into a party's GSTIN and, compared with `home_state`,
// marks the city as out of state.
struct Town {
    const char* name;
    int state;
    int pin;
};
// The order matters: the first eight towns lie in the home state and the last three outside it.
// Suppliers and customers from other states are placed by counting back from the end.
constexpr std::array towns{
    Town{"PUNE", 27, 411001},    Town{"PIMPRI", 27, 411018},   Town{"BARAMATI", 27, 413102},
    Town{"SATARA", 27, 415001},  Town{"MUMBAI", 27, 400001},   Town{"NASHIK", 27, 422001},
    Town{"SOLAPUR", 27, 413001}, Town{"KOLHAPUR", 27, 416001}, Town{"BELAGAVI", 29, 590001},
    Town{"PANAJI", 30, 403001},  Town{"SURAT", 24, 395001}};

struct Hsn {
    const char* code;
    const char* description;
};
// Forms refer to these by position, so inserting one in the middle would shift the codes of the
// forms after it.
constexpr std::array hsn_codes{Hsn{"3004", "MEDICAMENTS"}, Hsn{"3002", "VACCINES"},
                               Hsn{"2106", "FOOD SUPPLEMENTS"}, Hsn{"3006", "PHARMACEUTICAL GOODS"}};

/// The seeded units of MUNIT.
enum Unit { Strip = 2, Bottle = 5, Tube = 6, Vial = 7, Packet = 9 };

// For strips, `boxsize` is the number of tablets or capsules in the pack; for the other units it
// is 1. `gst` is a percentage.
struct Form {
    const char* name;
    const char* pack;
    int boxsize;
    Unit unit;
    int gst;
    int hsn; ///< position in `hsn_codes`
};
constexpr std::array forms{
    Form{"250 TAB", "10 TAB", 10, Strip, 12, 0},  Form{"500 TAB", "10 TAB", 10, Strip, 12, 0},
    Form{"SYRUP", "100 ML", 1, Bottle, 12, 0},    Form{"10 TAB", "10 TAB", 10, Strip, 5, 0},
    Form{"CREAM", "20 GM", 1, Tube, 12, 0},       Form{"20 CAP", "10 CAP", 10, Strip, 12, 0},
    Form{"INJ", "2 ML", 1, Vial, 5, 1},           Form{"FORTE TAB", "20 TAB", 20, Strip, 12, 0},
    Form{"POWDER", "200 GM", 1, Packet, 18, 2},   Form{"DROPS", "10 ML", 1, Bottle, 5, 0},
    Form{"PLUS CAP", "10 CAP", 10, Strip, 18, 2}, Form{"GEL", "30 GM", 1, Tube, 18, 0},
    Form{"SR TAB", "10 TAB", 10, Strip, 12, 0},   Form{"KIT", "1 KIT", 1, Packet, 0, 3}};

/// The lists' lengths share no factor, so stepping through them together gives every combination once.
template <class List>
QString nth(const List& list, int n) {
    // The remainder wraps round at the end of the list, so `n` may exceed its length but must not
    // be negative.
    return list[n % list.size()];
}

class CatalogueMaker {
public:
    CatalogueMaker(Books& books, const Scale& scale) : books_(books), scale_(scale) {}

    Catalogue make() {
        add_places_and_people();
        add_heads();
        for (int n = 0; n < scale_.suppliers; ++n)
            add_supplier(n);
        for (int n = 0; n < scale_.customers; ++n)
            add_customer(n);
        // Items need at least one supplier: add_product divides by the number of suppliers and
        // adds the item to its supplier's list.
        for (int n = 0; n < scale_.items; ++n)
            add_product(n);
        // A plain return would copy the member. The move leaves the maker empty, so it serves for
        // one catalogue.
        return std::move(catalogue_);
    }

private:
    void add_places_and_people() {
        // Filled in the order of `towns`, so one position gives a city's code as well as its pin
        // and state.
        for (const Town& town : towns)
            cities_.push_back(
                books_.city(town.name, {{"idstate", town.state}, {"out_state", town.state != home_state}}));
        for (const char* name : salesman_names)
            salesmen_.push_back(books_.salesman(name));
        for (const Hsn& hsn : hsn_codes)
            hsn_rows_.push_back(
                books_.insert("hsn", {{"hsncode", hsn.code}, {"hsn_descr", hsn.description}}));
        books_.godown("Main Godown");
        catalogue_.branch_godown = books_.godown("Cold Store");
    }

    void add_heads() {
        catalogue_.bank = books_.bank("DECCAN TRADERS BANK");
        // The card account is made with the bank's code, so the bank has to come first.
        catalogue_.card = books_.card("CARD MACHINE", catalogue_.bank);
        catalogue_.capital = books_.account("PROPRIETOR'S CAPITAL", db::group::capital);
        catalogue_.rate_difference = books_.account("RATE DIFFERENCE", db::group::direct_expenses);
        catalogue_.interest = books_.account("INTEREST RECEIVED", db::group::income);
        catalogue_.freight_in = add_charge_head("FREIGHT INWARD", db::group::direct_expenses, "PUE");
        catalogue_.freight_out = add_charge_head("DELIVERY CHARGES", db::group::income, "SLE");
        for (const char* name : expense_names)
            catalogue_.expenses.push_back(books_.expense(name));
    }

    // Makes the account and an oth_charge row that points to it through ledcode. The catalogue
    // keeps the account's code, not the row's.
    int add_charge_head(const char* name, const char* group, const char* ent_type) {
        const int account = books_.account(name, group);
        books_.insert("oth_charge", {{"ledcode", account},
                                     {"print_name", name},
                                     {"ent_type", ent_type},
                                     {"itemwise", 'N'},
                                     {"eff_vat", 'N'}});
        return account;
    }

    Fields party_columns(int town, int credit_days, bool registered) {
        // Suppliers and customers share this count, which keeps their mobile and licence numbers
        // apart: party 12 gets 5550000012. It starts at 1, and the sample company takes serial 0
        // for its own GSTIN.
        const int serial = ++parties_;
        const int door = dice_.between(1, 240);
        return {{"city_code", cities_[town]},
                {"address1", QString("%1, %2").arg(door).arg(dice_.one_of(streets))},
                {"pin", towns[town].pin},
                // No telephone number begins with 5, so no message can reach a stranger.
                {"mobile1", QString("55500%1").arg(serial, 5, 10, QChar('0'))},
                {"email1", QString("party%1@example.com").arg(serial)},
                {"dlno", QString("20B/%1, 21B/%2").arg(41'000 + serial).arg(52'000 + serial)},
                {"dl_type", 'D'},
                {"gstin", registered ? invented_gstin(towns[town].state, serial) : QString()},
                {"cr_days", credit_days}};
    }

    void add_supplier(int n) {
        // Steps of 7 share no factor with the 25 starts, so each start is still reached. Supplier
        // 1 takes entries 7, 1 and 1, which makes HALDORA PHARMA.
        const QString name = nth(name_starts, n * 7) + nth(maker_ends, n) + ' ' + nth(maker_kinds, n);
        // One supplier in four is from another state: numbers 3, 7 and 11 get positions 10, 9 and
        // 8. The others go round the first five towns.
        const int town = n % 4 == 3 ? std::ssize(towns) - 1 - n % 3 : n % 5;
        const int credit_days = dice_.one_of({21, 30, 30, 45});
        catalogue_.suppliers.push_back(
            {books_.supplier(name + " LTD", party_columns(town, credit_days, true)), credit_days,
             dice_.one_of({0, 0, 2, 3})});
        // One company for each supplier, in the same order, so add_product can use one position
        // for both.
        companies_.push_back(books_.company(name, {{"packsize", name.left(4)}}));
    }

    void add_customer(int n) {
        const int combinations = family_names.size() * shop_kinds.size();
        QString name = nth(family_names, n) + ' ' + nth(shop_kinds, n);
        // The lists give 41 * 8 = 328 different names. Customer 328 would be ASHA MEDICALS again
        // and becomes ASHA MEDICALS NO.2.
        if (n >= combinations)
            name += QString(" NO.%1").arg(n / combinations + 1);
        // One customer in eight is from another state. For the others, repeating a position makes
        // it likelier: PUNE has four chances in twelve.
        const int town =
            n % 8 == 5 ? std::ssize(towns) - 1 - n % 3 : dice_.one_of({0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 7});
        const int credit_days = dice_.one_of({7, 15, 21, 30});
        const Decimal discount = dice_.one_of({0, 0, 1, 2, 3});
        Fields columns = party_columns(town, credit_days, dice_.chance(85));
        // The salesman follows from the town, so customers in the same town share one. With four
        // salesmen, towns 1, 5 and 9 all go to the second.
        columns.set_all({{"mr_code", salesmen_[town % salesmen_.size()]}, {"dis_per", discount}});
        catalogue_.customers.push_back({books_.customer(name, columns), credit_days, discount});
    }

    void add_product(int n) {
        const Form& form = forms[n % forms.size()];
        const int maker = n % scale_.suppliers;
        // Drawn in a statement of its own, because two draws within one multiplication could
        // happen in either order and change the prices.
        const int rupees = dice_.between(18, 160);
        const Decimal mrp = rupees * dice_.one_of({1, 1, 1, 2, 3});
        // The chemist keeps a fifth of the price before tax, and the distributor an eighth of his own.
        const Decimal rate = (mrp * 80 / (100 + form.gst)).round(2);
        // An mrp of 100 with 12% GST gives a rate of 8000 / 112 = 71.43 and a cost of 71.43 * 7 /
        // 8 = 62.50. The code stays 0 until the item is written. One product in nine has a deal.
        Product product{0, form.boxsize, form.gst, (rate * 7 / 8).round(2), rate, mrp, n % 9 == 4, maker};
        product.code = books_.item(nth(name_starts, n) + nth(brand_ends, n) + ' ' + form.name,
                                   {{"under", companies_[maker]},
                                    {"packsize", form.pack},
                                    {"boxsize", form.boxsize},
                                    {"casesize", dice_.one_of({20, 50, 100})},
                                    {"unit_code1", form.unit},
                                    {"gst", form.gst},
                                    {"idhsn", hsn_rows_[form.hsn]},
                                    {"pur_rate", product.cost},
                                    {"rate1", rate},
                                    {"srate1", rate},
                                    {"mrp1", mrp}});
        // `n` is also the item's position in `products`, because items are made from 0 upwards and
        // each call appends one.
        catalogue_.suppliers[maker].products.push_back(n);
        catalogue_.products.push_back(product);
    }

    Books& books_;
    const Scale& scale_;
    // An added, removed or moved draw changes the results of the draws after it, and so the
    // masters.
    Dice dice_{1};
    Catalogue catalogue_;
    // Codes by position in `towns`, `salesman_names`, `hsn_codes` and the catalogue's suppliers.
    std::vector<int> cities_, salesmen_, hsn_rows_, companies_;
    int parties_ = 0;
};

} // namespace

Catalogue make_catalogue(Books& books, const Scale& scale) { return CatalogueMaker(books, scale).make(); }

QString invented_gstin(int state, int serial) {
    const QString digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Fourteen characters, with the state in two digits and the serial's last four digits: state
    // 27 and serial 0 give 27ZZZFZ0000Z1Z.
    const QString body =
        QString("%1ZZZFZ%2Z1Z").arg(state, 2, 10, QChar('0')).arg(serial % 10'000, 4, 10, QChar('0'));
    qsizetype sum = 0;
    for (qsizetype place = 0; place < body.size(); ++place) {
        // A character counts as its position in `digits`, doubled at every second place, and the
        // two base-36 digits of the product are added. A doubled Z is 70 = 1 * 36 + 34 and adds
        // 35.
        const qsizetype weighted = digits.indexOf(body[place]) * (place % 2 + 1);
        sum += weighted / digits.size() + weighted % digits.size();
    }
    // The check digit brings the sum to a multiple of 36: 27ZZZFZ0000Z1Z sums to 257, remainder 5,
    // so it ends in V, position 31. The outer remainder turns 36 into 0, which would otherwise
    // index past the end.
    return body + digits[(digits.size() - sum % digits.size()) % digits.size()];
}

} // namespace samples
