-- @params: @STOKKODU TEXT
-- The OEM numbers of a product (the vehicle makers' part numbers it replaces), one a row, with
-- the make they belong to.
SELECT o.OEM_NO AS BILGI, o.ARAC_MARKA
FROM TB_STOKSABIT s
JOIN TB_STOKOEM o ON o.STOK_ID = s.STOK_ID
WHERE s.STOK_KODU = @STOKKODU
ORDER BY o.ARAC_MARKA, o.OEM_NO;
