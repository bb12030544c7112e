-- @params: @CARIKOD TEXT, @TUTAR REAL, @NAKLIYE BIT
-- Whether the customer pays before the order is accepted (payment type 'P' in his card) and how
-- much: the order's total, with the cargo fee when the order goes with cargo. Others: 0 and 0.
SELECT CASE WHEN c.ODEME_TIPI = 'P' AND ifnull(@TUTAR, 0) > 0 THEN 1 ELSE 0 END AS ODEME_ONCE,
       CASE WHEN c.ODEME_TIPI = 'P' AND ifnull(@TUTAR, 0) > 0
            THEN round(@TUTAR + CASE WHEN ifnull(@NAKLIYE, 0) <> 0 THEN ifnull(a.KARGO_UCRETI, 0) ELSE 0 END, 2)
            ELSE 0 END AS ODEME_TUTARI
FROM (SELECT 1) x
LEFT JOIN TB_CARISABIT c ON c.cari_kod = @CARIKOD
LEFT JOIN (SELECT KARGO_UCRETI FROM tb_ayarlar ORDER BY AYAR_ID LIMIT 1) a;
