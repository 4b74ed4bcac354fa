#!/bin/bash
# protoc reads what the table compiler writes, and each kind of bad row is refused with its file and line.
set -u
compiler=$1/quellan-tables
cd "$(dirname "$0")/../.." || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAILED: $*"; status=1; }
protobuf() { protoc "--$1=DataSources" tools/tables/DataSources.proto; }
fresh() { rm -rf "$work/tables"; cp -r content/tables "$work/tables"; }

"$compiler" --schema | cmp -s - tools/tables/DataSources.proto ||
    fail "DataSources.proto is out of date: write it again with quellan-tables --schema"

shipped=$1/../assets/Protos/DataSources.bytes
protobuf decode <"$shipped" | protobuf encode | cmp -s - "$shipped" || fail "protoc writes the shipped rows differently"

fresh
printf '# comment\r\nDesc,Id,TargetValue,Reward\r\n\r\n"a, ""b""\nc",-7,,#x' >"$work/tables/ChristmasMission.csv"
"$compiler" "$work/tables" "$work/out" && protobuf decode <"$work/out" | tr -d '\n' |
    grep -qF 'm_ChristmasMissionData {  Id: -7  TargetValue: ""  Reward: "#x"  Desc: "a, \"b\"\nc"}' ||
    fail "quotes, comments or the order of columns"

# refused TABLE ROW EDIT MESSAGE: applies the sed EDIT to the first line that matches ROW.
refused() {
    fresh
    local file=$work/tables/$1.csv line
    line=$(grep -nE -m1 "$2" "$file" | cut -d: -f1)
    sed -Ei "$line$3" "$file"
    rm -f "$work/out"
    if "$compiler" "$work/tables" "$work/out" 2>"$work/faults" || [ -e "$work/out" ] ||
        ! grep -F "$file:$line: " "$work/faults" | grep -qF "$4"; then
        fail "$1.csv:$line should say: $4"
        cat "$work/faults"
    fi
}
refused Chapter '^Id,' 's/Theme/Thene/' 'the columns must be'
refused Chapter '^1,' 's/$/,9/' '21 cells for 20 columns'
refused Chapter '^1,' 's/^1/one/' 'Id cannot hold "one"'
refused TransportTruck '^0,' 's/^/"/' 'a quote is never closed'
refused Skill '^2,' 's/^2/1/' '1 is already taken'
refused LoginActivity '^1,' 's/,[0-9]+_[0-9]+/,987_1/' 'Props refers to 987, which has no row'
refused LoginActivity '^1,' 's/,([0-9]+)_[0-9]+/,\1_3000000000/' 'in 32 bits'
refused Manager '^0,' 's/,[0-9]+_[0-9]+/,987_0/' 'Skill refers to 987'
refused Manager '^18,' 's/,13_0$/,12_0/' 'needs an AdvancedProperties skill of Type 11'
refused Manager '^20,' 's/,0\|10\|/,5|10|/' 'the first house owner, with 1 card and no order coins'
refused Chapter '^1,' 's/1:/2:/' 'one of the codes 1, 15, 71'
refused Machine '^3,' 's/^3,2/3,4/' 'an earlier machine'
refused WorkShopItem '^2,' 's/^2/99/' 'must be number 2'
refused TreasureChestPool '^1,' 's/,[0-9]+_/,3_/' 'manager cards only'
refused ShopItem '^43,' 's/,2\.98,/,2.99,/' 'must come to whole cents'
refused ShopItem '^39,' 's/,5\.97,/,6.00,/' 'must be 19.90, as VIPClub'

# accepted TABLE ROW EDIT: the edited tables compile.
accepted() {
    fresh
    sed -Ei "$(grep -nE -m1 "$2" "$work/tables/$1.csv" | cut -d: -f1)$3" "$work/tables/$1.csv"
    cmp -s "$work/tables/$1.csv" "content/tables/$1.csv" && fail "$1.csv: $3 changes nothing"
    "$compiler" "$work/tables" "$work/out" 2>"$work/faults" || { fail "$1.csv should pass: $3"; cat "$work/faults"; }
}
# Every level on sale changes what its panel shows, as the panel writes it: the centre machine's whole income, cut
# before it is multiplied; half a harvester's truckload; a forklift's speed to a tenth, or its cases a trip. Harvesters
# and the centre machine start at level 1, so their level 1 is never bought (60 a minute at levels 0 and 1 here).
refused CenterMachine '^0,' 's/^0,[0-9.]+,[0-9.]+,/0,2,1.1,/' \
    'levels 2, 3, 4, 6, 7, 9, 11, 13 show the same income a minute as the level before (120, 120, 120, 180'
accepted CenterMachine '^0,' 's/^0,[0-9.]+,[0-9.]+,/0,10,1.1,/'
accepted CenterMachine '^0,' 's/^0,[0-9.]+,[0-9.]+,/0,1.5,1.3,/'
refused Harvester '^0,' 's/,1\.9,/,1.05,/' \
    'levels 3, 5, 7, 9, 11, 14, 19 show the same income a minute as the level before (8, 9,'
refused Forklift '^0,' 's/,6,0\.2,3,4,/,6,0.04,3,4,/' \
    'levels 1, 3, 5, 6, 10, 11, 13, 15, 18 show the same speed and cases a trip as the level before (6 and 3,'
accepted Forklift '^0,' 's/,6,0\.2,3,4,/,6,0,3,1,/'

# A pool whose every card waits for a machine to be built could give nothing at all.
fresh
sed -Ei 's/^1,1,30_1,/1,1,31_1,/' "$work/tables/TreasureChestPool.csv"
rm -f "$work/out"
if "$compiler" "$work/tables" "$work/out" 2>"$work/faults" || [ -e "$work/out" ] ||
    ! grep -qF "pool 1 needs a card that can always be drawn" "$work/faults"; then
    fail "a card pool without a card that can always be drawn"
    cat "$work/faults"
fi
exit $status
