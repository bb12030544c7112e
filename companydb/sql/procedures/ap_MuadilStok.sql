-- @params: @CARIKOD TEXT, @MUADILID TEXT, @ISPLASIYER BIT
-- The products of one equivalence group with their stock and the customer's prices (list prices
-- without a customer). Products the distributor keeps from the web are listed for representatives
-- only. Group 0 (no group) lists nothing.
SET @CARI = ifnull((SELECT cari_kod FROM TB_CARISABIT WHERE cari_kod = @CARIKOD), '');
SET @GRUP = CAST(ifnull(nullif(trim(@MUADILID), ''), '0') AS INTEGER);
SELECT IMG, STOK_KODU, STOK_ADI, MARKA, URETICI_KODU, BR1_PAYDA AS br1_payda, BR2_PAYDA AS br2_payda,
       STOK_DURUM, STOK_DURUM1, STOK_DURUM2, STOK_BAKIYE, STOK_BAKIYE1, STOK_BAKIYE2, NETMALIYET, KDVNETMALIYET
FROM VW_CARIFIYAT
WHERE CARI_KOD = @CARI AND MUADILID > 0 AND MUADILID = @GRUP AND (ifnull(@ISPLASIYER, 0) <> 0 OR WEB_GOSTER = 'E')
ORDER BY STOK_BAKIYE <= 0, STOK_KODU;
