-- @params: @METIN TEXT, @EK TEXT
-- Folds a text so that Turkish letters compare with their plain forms on both sides of a LIKE:
-- Turkish lower case, then ç ğ ı ö ş ü as c g i o s u ("IŞIK", "Işık" and "isik" meet). The
-- letters that stand for ğ ı ş in the Western code page (ð ý þ, what the client's letter conversion
-- sends for typed search words) fold the same way.
-- The second argument is not used.
replace(replace(replace(replace(replace(replace(replace(replace(replace(trfold(ifnull(@METIN, '')), 'ç', 'c'), 'ğ', 'g'), 'ı', 'i'), 'ö', 'o'), 'ş', 's'), 'ü', 'u'), 'ð', 'g'), 'ý', 'i'), 'þ', 's')
