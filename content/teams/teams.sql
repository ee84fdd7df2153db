-- The content database. The build turns this into the built-in resource data/SQLiteKinetra.
-- Devices keep their copy until DatabaseData::LATEST_VERSION and the version here are raised together.
CREATE TABLE DatabaseData (Version INTEGER);
INSERT INTO DatabaseData VALUES (4);

-- A team's name is written in AccentHex on BackgroundHex, so the two must contrast well.
-- After a change, run scripts/make-team-logos.
CREATE TABLE TeamData (
    Name TEXT, Abbreviation TEXT, BackgroundHex TEXT, AccentHex TEXT,
    AvatarPrimaryColorHex TEXT, AvatarSecondaryColorHex TEXT, RoomPrimaryColorHex TEXT, RoomSecondaryColorHex TEXT
);
INSERT INTO TeamData VALUES
    ('Pebblebrook Otters',    'OTT', '25A6FF', '012A56', '1E90E8', 'FFD9A0', '4FB8FF', 'CDEBFF'),
    ('Tumbleton Llamas',      'LLA', 'FF7A6B', '3D0F2B', 'F2604F', '35C9BE', 'FF9184', '8EE6DE'),
    ('Dozeville Sloths',      'SLO', '4CD06B', '07351B', '35B556', 'FFE08A', '6FDC89', 'E4F9C8'),
    ('Emberwood Foxes',       'FOX', '23406E', 'FFD3A1', 'F47B20', '23406E', 'FF9A4D', 'CFE3FF'),
    ('Moonhollow Owls',       'OWL', '4B2E9E', 'FFE27A', '5B3CC4', 'FFC533', '8F73E8', 'FFE9A8'),
    ('Honeyfield Bees',       'BEE', 'FFC533', '2E2410', 'FFC533', '33302B', 'FFD25E', 'BFE8FF'),
    ('Lilyford Frogs',        'FRG', '0E6B4B', 'E6FFB8', '17956A', 'FF9EC7', '4CC596', 'FFD6E8'),
    ('Bamboo Bend Pandas',    'PAN', 'B5E655', '1F2A1A', '2F3440', 'A4DC3E', 'A4DC3E', 'E3F7BA'),
    ('Inkwell Octopuses',     'OCT', 'B28CFF', '1F1147', '9B6BF5', '4FE0D0', 'BE9EFF', 'B8F5EE'),
    ('Frostwick Penguins',    'PEN', '8FD3FF', '013368', '013368', '8FD3FF', '6DB9F0', 'D9F1FF'),
    ('Mossy Bay Turtles',     'TUR', '2CC4B5', '06322F', '14A396', 'FFB454', '53D4C7', 'FFE7BD'),
    ('Bramblewick Hedgehogs', 'HED', '8E2452', 'FFE6C7', 'B02E66', 'F7CE8F', 'D9659A', 'FFD9E6'),
    ('Pinkerlake Flamingos',  'FLA', 'FF9EC7', '4A0B33', 'FF6FAE', '1FB8C9', 'FFA9CE', 'C4F3F7'),
    ('Snapsand Crabs',        'CRB', 'C62F32', 'FFF6DE', 'E23B3B', 'FFE3A3', 'F26B62', 'FFEDC2'),
    ('Spoutport Whales',      'WHA', '1553B8', 'FFFFFF', '1F66DB', 'FFFFFF', '5B94F0', 'FFF0B8'),
    ('Rummage Hill Raccoons', 'RAC', '3C4658', 'FFD25E', '56627A', 'FF9F1C', '8794AD', 'FFDDA8'),
    ('Gumleaf Koalas',        'KOA', 'A8E6C8', '17402F', '5CC79B', '6B7A99', '86D9B4', 'DDF7E9'),
    ('Glimmerfjord Narwhals', 'NAR', '0B5F7A', 'D5F8FF', '12A5CC', 'D9B8FF', '4FC6E6', 'EBDCFF'),
    ('Zoomridge Snails',      'SNL', 'FF9F43', '3B1A05', 'FF8C1F', '7B4FD6', 'FFB066', 'E2D4FF'),
    ('Cluckington Chickens',  'CHK', 'FFF0B3', '9C1C1F', 'FFF4D6', 'E23B3B', 'FFDD73', 'FFC2B8');
